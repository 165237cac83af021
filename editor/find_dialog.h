#pragma once

// The dialog of Find Levels: a part of the title, the verdict, and ranges of
// boxes and pushes. Its fields are named "title", "verdict", "min boxes",
// "max boxes", "pushes" (the group that turns the push range on), "min
// pushes" and "max pushes", for the tests.

#include <QWidget>
#include <optional>

#include "editor/level_search.h"

namespace tuko::editor {

// The filter the user chose, starting from `last`; nothing when cancelled.
std::optional<Level_filter> Ask_level_filter(QWidget* parent, const Level_filter& last);

}  // namespace tuko::editor
