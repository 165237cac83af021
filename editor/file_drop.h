#pragma once

// Files dropped on the editor's window from a file manager: the local files
// among what was dropped, in order.

#include <QMimeData>
#include <QStringList>

namespace tuko::editor {

QStringList Dropped_files(const QMimeData* data);

}  // namespace tuko::editor
