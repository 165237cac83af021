#pragma once

// The causes the file library (files/) writes into its messages ("PATH: is a
// folder", "PATH: cannot write: Permission denied in its folder F"), said
// again in the user's language. The library writes English; a map maker
// reading Russian should meet none of it.

#include <QString>
#include <QStringList>

namespace tuko::editor {

// The cause in a library message about `path` (its "PATH: " taken off), in
// the user's language; a message of no shape the editor knows stays as it is.
QString File_cause_text(const QString& path, const QString& message);

// Every fixed English text the editor knows the library to write, as the
// library writes it: what the translations above are keyed on.
QStringList Library_phrases();

}  // namespace tuko::editor
