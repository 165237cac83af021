#pragma once

// The causes the level-text reader (game/text_format) gives for a text it
// will not read ("level 2: a count of 0 in a row"), said again in the user's
// language. The reader writes English and knows nothing of languages; a map
// maker reading Russian should meet none of its words.

#include <QString>
#include <QStringList>
#include <string>

namespace tuko::editor {

// The reader's message in the user's language; a message of no shape the
// editor knows stays as the reader wrote it.
QString Reader_cause_text(const std::string& message);

// Every text the editor knows the reader to write, as the reader writes it,
// with <n> for a number and <char> for a character it shows.
QStringList Reader_phrases();

}  // namespace tuko::editor
