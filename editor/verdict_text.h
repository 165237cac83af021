#pragma once

// The words the editor shows for a verdict, in the list and in the status bar.

#include <QString>
#include <optional>

#include "editor/verdict.h"

namespace tuko::editor {

// "searching…" when there is no verdict yet.
QString Verdict_text(const std::optional<Verdict>& verdict);

}  // namespace tuko::editor
