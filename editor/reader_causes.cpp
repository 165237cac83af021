/*
 * Finds which known English sentence the reader wrote and says it again in translation.
 * Reader_cause_text takes off the level number and hands the rest to Cause_text, which tries the
 * expressions made from Causes in the table's order and puts the captured numbers or character
 * into the translated text. Reader_phrases lists the same English patterns, so one table serves
 * both.
 */
#include "editor/reader_causes.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace tuko::editor {

namespace {

// The lookup happens here, at run time; QT_TRANSLATE_NOOP in the table just marks a text for
// translation. The context has to be the same in both, or the text would not be found and would
// stay English.
QString Ours(const char* text) {
    return QCoreApplication::translate("tuko::editor::Messages", text);
}

// A new cause needs a row with as many varying parts in one text as in the other, and at most two:
// Cause_text fills in no third.
struct Cause {
    const char* english;  // as the reader writes it, <n> and <char> for what varies
    const char* ours;     // %1, %2 for what varies, in its order
};

// What the reader finds wrong with a level, or with a line outside one.
constexpr Cause Causes[] = {
    {"no player", QT_TRANSLATE_NOOP("tuko::editor::Messages", "no player")},
    {"more than one player", QT_TRANSLATE_NOOP("tuko::editor::Messages", "more than one player")},
    {"a level of floor alone",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "a level of floor alone")},
    {"<n> x <n> does not fit the 7 x 6 interior",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "%1 x %2 does not fit the 7 x 6 interior")},
    {"the player stands on a goal, which a map file cannot hold",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "the player stands on a goal, which a map file cannot hold")},
    {"<char> is no board character",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "%1 is no board character")},
    {"a count above <n> in a row",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "a count above %1 in a row")},
    {"a tab in a row (write floor as ' ', '-' or '_')",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "a tab in a row (write floor as ' ', '-' or '_')")},
    {"a count before '|' (a count stands before a square)",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "a count before '|' (a count stands before a square)")},
    {"a count of 0 in a row", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a count of 0 in a row")},
    {"a row longer than <n> squares",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "a row longer than %1 squares")},
    {"a count at the end of a row (a count stands before a square)",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "a count at the end of a row (a count stands before a square)")},
    {"more than <n> rows", QT_TRANSLATE_NOOP("tuko::editor::Messages", "more than %1 rows")},
    {"\"no start square\", yet the level has a player",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "\"no start square\", yet the level has a player")},
    {"the square (<n>,<n>) of a code line is not floor in the rows",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "the square (%1,%2) of a code line is not floor in the rows")},
    {"(<n>,<n>) of a code line is outside the 7 x 6 interior",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "(%1,%2) of a code line is outside the 7 x 6 interior")},
    {"a line about a level's squares that follows no level",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "a line about a level's squares that follows no level")},
    {"a \"Comment:\" block that no \"Comment-End:\" closes, with rows in it",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "a \"Comment:\" block that no \"Comment-End:\" closes, with rows in it")},
};

// The level a cause is about, before it; and the reader's way of showing a
// byte that is no character (a character itself is shown in quotes).
constexpr const char* Level_prefix = "level <n>: ";
// Used in Reader_phrases alone, as is the prefix above. The expressions below spell both forms out
// again, so a change of wording has to be made there too.
constexpr const char* Byte_shown = "the byte 0x<hex>";

// Escaped first, since the causes hold brackets and bars that must match as themselves; the
// placeholders are then sought in their escaped form. Each becomes one capture, and the anchors
// ask for the whole text: "a row longer than 7 squares" gives the capture 7.
QRegularExpression Expression(const char* english) {
    QString pattern = QRegularExpression::escape(QString::fromLatin1(english));
    pattern.replace(QRegularExpression::escape("<n>"), "(\\d+)");
    pattern.replace(QRegularExpression::escape("<char>"), "('.+'|the byte 0x[0-9a-f]{2})");
    return QRegularExpression("^" + pattern + "$");
}

// Built once: a paste may bring thousands of wrong levels.
const std::vector<QRegularExpression>& Expressions() {
    // Kept in the order of Causes, as Cause_text uses one index for both.
    static const std::vector<QRegularExpression> all = [] {
        std::vector<QRegularExpression> built;
        for (const Cause& known : Causes) built.push_back(Expression(known.english));
        return built;
    }();
    return all;
}

// A shown character in the user's language: a byte's number, a character as it is.
QString Shown(const QString& part) {
    static const QRegularExpression byte("^the byte 0x([0-9a-f]{2})$");
    const QRegularExpressionMatch match = byte.match(part);
    // A number captured from a cause comes through here too and is given back unchanged.
    if (!match.hasMatch()) return part;
    return Ours(QT_TRANSLATE_NOOP("tuko::editor::Messages", "the byte 0x%1"))
        .arg(match.captured(1));
}

QString Cause_text(const QString& cause) {
    for (std::size_t i = 0; i < std::size(Causes); ++i) {
        const QRegularExpressionMatch match = Expressions()[i].match(cause);
        if (!match.hasMatch()) continue;
        // In one pass: a shown character may be a '%' of its own.
        const QString text = Ours(Causes[i].ours);
        // The last captured index is the number of varying parts. Where there are two, both are
        // numbers in the table and need no Shown: "8 x 6 does not fit the 7 x 6 interior" gives 8
        // and 6.
        switch (match.lastCapturedIndex()) {
            case 0:
                return text;
            case 1:
                return text.arg(Shown(match.captured(1)));
            default:
                return text.arg(match.captured(1), match.captured(2));
        }
    }
    return cause;
}

}  // namespace

QString Reader_cause_text(const std::string& message) {
    const QString text = QString::fromStdString(message);
    // "level 2: a count of 0 in a row" gives 2 and the cause after the colon. The prefix is
    // translated even when the cause is not known.
    static const QRegularExpression level("^level (\\d+): (.*)$");
    const QRegularExpressionMatch match = level.match(text);
    if (!match.hasMatch()) return Cause_text(text);
    return Ours(QT_TRANSLATE_NOOP("tuko::editor::Messages", "level %1: %2"))
        .arg(match.captured(1), Cause_text(match.captured(2)));
}

// The placeholders are left in, and a row added to Causes appears here by itself.
QStringList Reader_phrases() {
    QStringList phrases = {Level_prefix, Byte_shown};
    for (const Cause& known : Causes) phrases << known.english;
    return phrases;
}

}  // namespace tuko::editor
