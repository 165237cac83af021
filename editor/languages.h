#pragma once

// The editor's texts in the user's language: Qt's own (buttons, file
// dialogs) from the system's Qt translations, and the editor's, compiled in.
// English needs one too, for its plural forms ("1 push", "2 pushes").

#include <QCoreApplication>

namespace tuko::editor {

// Installs the translators for the system's locale on `application`, which
// owns them.
void Install_translations(QCoreApplication& application);

}  // namespace tuko::editor
