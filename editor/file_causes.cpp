/*
 * Puts an English message of the file library into the user's language by way of the tables below.
 * The cause is compared first with whole phrases, then with shapes, each made into a regular
 * expression whose captured parts are translated one by one and set into the shape's own text. A
 * system error arrives only as its description, so it is turned back into its number, and the
 * number picks a text that suits reading, writing or making a file in a folder. The list of
 * phrases is drawn from the same tables, so a new entry shows up in both.
 */
#include "editor/file_causes.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <map>

namespace tuko::editor {

namespace {

// The context here must stay equal to the one in the QT_TRANSLATE_NOOP marks of the tables: the
// marks only let the translation tools collect the texts, and a lookup under another context would
// give back the English.
QString Ours(const char* text) {
    return QCoreApplication::translate("tuko::editor::Messages", text);
}

// Both texts are Latin-1 literals fixed at compile time; the translation is looked up at each use,
// so the tables hold nothing that depends on the language.
struct Phrase {
    const char* english;  // as the library writes it
    // The English source text of the translation, which may be worded otherwise than the
    // library's: "File not found" becomes "there is no such file".
    const char* ours;
};

// The kinds of file the library will not read or replace, and its rule.
constexpr Phrase Kinds[] = {
    {"a folder", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a folder")},
    {"a character device", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a character device")},
    {"a block device", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a block device")},
    {"a socket", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a socket")},
    {"a named pipe", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a named pipe")},
    {"a symbolic link", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a symbolic link")},
    {"a special file", QT_TRANSLATE_NOOP("tuko::editor::Messages", "a special file")},
};
constexpr Phrase Rules[] = {
    {"only regular files are read",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "only regular files are read")},
    {"only regular files and pipes are read",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "only regular files and pipes are read")},
};
// Whole messages without a file name, and the game's own failures.
constexpr Phrase Whole[] = {
    {"no file name to write to",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "there is no file name to write to")},
    {"File not found", QT_TRANSLATE_NOOP("tuko::editor::Messages", "there is no such file")},
    {"Invalid filename", QT_TRANSLATE_NOOP("tuko::editor::Messages", "the file name is not valid")},
    {"Too many open files", QT_TRANSLATE_NOOP("tuko::editor::Messages", "too many files are open")},
    {"File access denied", QT_TRANSLATE_NOOP("tuko::editor::Messages", "you may not read it")},
    {"Read beyond end of file", QT_TRANSLATE_NOOP("tuko::editor::Messages", "it ends too soon")},
};

// The shapes of the library's messages after "PATH: ": KIND, RULE and ERROR
// stand for the phrases above and the system's description of an error.
struct Shape {
    // A regular expression except for the words in capitals, so literal parentheses are escaped
    // and plain ones capture a part.
    const char* pattern;
    // The markers take the captured parts in order, %1 the first and %2 the second.
    const char* ours;
};
// The first match wins, so a narrower shape must stand before a wider one. "cannot write: ERROR"
// would also match a message that names a folder, taking "Permission denied in its folder F" for
// the error, which then has no number and stays English. Likewise the shape with the remark about
// the new file comes before the one without it, or the remark would become a part of the folder's
// name.
constexpr Shape Shapes[] = {
    {"is KIND; RULE", QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is %1; %2")},
    {"is KIND, not a file to replace",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is %1, not a file to replace")},
    {"is KIND", QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is %1")},
    {"more than (\\d+) MiB",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is larger than %1 MiB")},
    {"more than (\\d+) bytes",
     QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is larger than %1 bytes")},
    {"cannot be read: ERROR", QT_TRANSLATE_NOOP("tuko::editor::Messages", "%1")},
    {"cannot write: ERROR in its folder (.+) \\(the file is replaced through a new file made "
     "beside it\\)",
     QT_TRANSLATE_NOOP("tuko::editor::Messages",
                       "%1 (the file is replaced through a new file made beside it)")},
    {"cannot write: ERROR in its folder (.+)", QT_TRANSLATE_NOOP("tuko::editor::Messages", "%1")},
    {"cannot write: ERROR", QT_TRANSLATE_NOOP("tuko::editor::Messages", "%1")},
    {"I/O error (\\d+)", QT_TRANSLATE_NOOP("tuko::editor::Messages", "input or output error %1")},
};

// What an error of the system means for a file being read or written.
enum class Doing { Reading, Writing, Writing_in_folder };

// Only the folder case reads `folder`; the other two may pass an empty one.
QString Error_text(int error, Doing doing, const QString& folder) {
    if (error == EACCES || error == EPERM) {
        // When a file is replaced through a new one beside it, the right that is lacking is the
        // folder's and not the file's, so the text names the folder.
        if (doing == Doing::Writing_in_folder)
            return Ours(QT_TRANSLATE_NOOP("tuko::editor::Messages",
                                          "you may not make files in the folder %1"))
                .arg(folder);
        return Ours(doing == Doing::Reading
                        ? QT_TRANSLATE_NOOP("tuko::editor::Messages", "you may not read it")
                        : QT_TRANSLATE_NOOP("tuko::editor::Messages", "you may not write it"));
    }
    // Built once and kept, which is sound when the language changes because it holds the source
    // texts and Ours translates them at each call. Errors with the same meaning for the user, such
    // as EMFILE and ENFILE, share a text.
    static const std::map<int, const char*> known = {
        {ENOENT, QT_TRANSLATE_NOOP("tuko::editor::Messages", "there is no such file or folder")},
        {ENOTDIR,
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "a part of its path is not a folder")},
        {EISDIR, QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is a folder")},
        {ENOSPC, QT_TRANSLATE_NOOP("tuko::editor::Messages", "the disk is full")},
        {EDQUOT, QT_TRANSLATE_NOOP("tuko::editor::Messages", "your disk quota is used up")},
        {EROFS, QT_TRANSLATE_NOOP("tuko::editor::Messages", "the disk may only be read")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("tuko::editor::Messages", "its name is too long")},
        {ELOOP,
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "its symbolic links go round in a circle")},
        {EIO, QT_TRANSLATE_NOOP("tuko::editor::Messages", "the disk failed to read or write")},
        {EMFILE, QT_TRANSLATE_NOOP("tuko::editor::Messages", "too many files are open")},
        {ENFILE, QT_TRANSLATE_NOOP("tuko::editor::Messages", "too many files are open")},
        {EFBIG, QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is too large")},
        {ETXTBSY, QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is in use")},
        {EBUSY, QT_TRANSLATE_NOOP("tuko::editor::Messages", "it is in use")},
        {ENOMEM, QT_TRANSLATE_NOOP("tuko::editor::Messages", "there is not enough memory")},
        {EXDEV, QT_TRANSLATE_NOOP("tuko::editor::Messages", "it lies on another disk")},
        {ENXIO, QT_TRANSLATE_NOOP("tuko::editor::Messages", "the device is not there")},
        {ENODEV, QT_TRANSLATE_NOOP("tuko::editor::Messages", "the device is not there")},
        {ESTALE,
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "the network file is no longer there")},
    };
    const auto found = known.find(error);
    if (found != known.end()) {
        const QString text = Ours(found->second);
        // Both values go in with one call of arg: in two calls, a folder named "%2" would be taken
        // for the second marker.
        return doing == Doing::Writing_in_folder
                   ? Ours(QT_TRANSLATE_NOOP("tuko::editor::Messages", "in its folder %1: %2"))
                         .arg(folder, text)
                   : text;
    }
    // An error outside the table still shows its number, so that it can be looked up.
    return Ours(QT_TRANSLATE_NOOP("tuko::editor::Messages", "error %1 of the system")).arg(error);
}

// The number of the error the system describes so, or 0.
int Error_number(const QString& description) {
    // The library hands over text and no number, so the table of the system's descriptions is
    // built backwards, once, on the first call. It finds a description only if strerror words it
    // the same here as it did for the library.
    static const std::map<QString, int> numbers = [] {
        std::map<QString, int> all;
        // Starts at 1, which leaves 0 free to mean "not found". Where two numbers share a
        // description, emplace keeps the lower one.
        for (int error = 1; error < 200; ++error)
            all.emplace(QString::fromLocal8Bit(std::strerror(error)), error);
        return all;
    }();
    const auto found = numbers.find(description);
    return found == numbers.end() ? 0 : found->second;
}

// Makes one capturing group such as "(a folder|a socket)", so each placeholder adds exactly one
// group and the numbers Part relies on hold. The phrases are escaped to be matched letter by
// letter.
QString Alternatives(const Phrase* phrases, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count; ++i)
        list << QRegularExpression::escape(QString::fromLatin1(phrases[i].english));
    return "(" + list.join('|') + ")";
}

// A part captured through Alternatives of the same table is found here; other text comes back as
// it was.
QString Translated(const Phrase* phrases, std::size_t count, const QString& english) {
    for (std::size_t i = 0; i < count; ++i)
        if (english == QLatin1String(phrases[i].english)) return Ours(phrases[i].ours);
    return english;
}

// The anchors make the shape cover the whole cause, so "is KIND" does not match "is a folder; only
// regular files are read".
QRegularExpression Expression(const char* pattern) {
    QString text = QString::fromLatin1(pattern);
    text.replace("KIND", Alternatives(Kinds, std::size(Kinds)));
    text.replace("RULE", Alternatives(Rules, std::size(Rules)));
    // Lazy, so that the error ends at the first " in its folder " and the rest goes to the
    // folder's group; without a folder the closing anchor stretches it to the end.
    text.replace("ERROR", "(.+?)");
    return QRegularExpression("^" + text + "$");
}

// Each captured part of a shape in the user's language.
QString Part(const QString& shape, const QRegularExpressionMatch& match, int i) {
    const QString part = match.captured(i);
    const QString pattern = shape;
    // In the shapes that begin with "is ", group 1 is the kind and group 2, where there is one,
    // the rule.
    if (pattern.startsWith("is ")) {
        return i == 1 ? Translated(Kinds, std::size(Kinds), part)
                      : Translated(Rules, std::size(Rules), part);
    }
    // The remaining shapes without an error capture a number, which needs no translation. The test
    // minds case, so "I/O error" is not taken for the placeholder.
    if (!pattern.contains("ERROR")) return part;
    const Doing doing = pattern.startsWith("cannot be read") ? Doing::Reading
                        : pattern.contains("in its folder")  ? Doing::Writing_in_folder
                                                             : Doing::Writing;
    const int error = Error_number(part);
    // A description without a known number is shown as the system wrote it. Group 2 is the folder
    // in the folder shapes and an empty string in the other error shapes.
    return error == 0 ? part : Error_text(error, doing, match.captured(2));
}

// The texts with `name` in them once for each phrase in its place.
QStringList Each_in_place(const QStringList& texts, const char* name, const Phrase* phrases,
                          std::size_t count) {
    // Texts without the placeholder pass through once, so the calls can be chained: "is KIND;
    // RULE" becomes 7 texts with the kinds and then 14 with the two rules.
    QStringList each;
    for (const QString& text : texts) {
        if (!text.contains(name)) {
            each << text;
            continue;
        }
        for (std::size_t i = 0; i < count; ++i)
            each << QString(text).replace(name, phrases[i].english);
    }
    return each;
}

}  // namespace

// For the path "a.txt", "a.txt: cannot write: Permission denied in its folder /maps" loses its
// prefix, matches the folder shape with the parts "Permission denied" and "/maps", and ends as
// "you may not make files in the folder /maps".
QString File_cause_text(const QString& path, const QString& message) {
    const QString prefix = path + ": ";
    // A message that does not begin with this path is looked up whole.
    const QString cause = message.startsWith(prefix) ? message.mid(prefix.size()) : message;
    for (const Phrase& phrase : Whole)
        if (cause == QLatin1String(phrase.english)) return Ours(phrase.ours);
    for (const Shape& shape : Shapes) {
        const QRegularExpressionMatch match = Expression(shape.pattern).match(cause);
        if (!match.hasMatch()) continue;
        QString text = Ours(shape.ours);
        // A folder's name is in the error's own text; the others take their place in order.
        const int parts =
            QString(shape.pattern).contains("in its folder") ? 1 : match.lastCapturedIndex();
        // Each arg fills the lowest marker left, so the parts must go in by rising number.
        for (int i = 1; i <= parts; ++i) text = text.arg(Part(shape.pattern, match, i));
        return text;
    }
    return cause;
}

QStringList Library_phrases() {
    QStringList phrases;
    for (const Phrase& phrase : Kinds) phrases << phrase.english;
    for (const Phrase& phrase : Rules) phrases << phrase.english;
    for (const Phrase& phrase : Whole) phrases << phrase.english;
    // A shape as the library writes it, with each kind and rule in its place.
    for (const Shape& shape : Shapes) {
        // Undoes the regular expression: "more than (\d+) MiB" becomes "more than N MiB". The
        // backslashes go last, since the search for the number's group needs its own. ERROR stays
        // in the text as a placeholder.
        QStringList texts = {
            QString(shape.pattern).replace("(\\d+)", "N").replace("(.+)", "FOLDER").remove('\\')};
        texts = Each_in_place(texts, "KIND", Kinds, std::size(Kinds));
        texts = Each_in_place(texts, "RULE", Rules, std::size(Rules));
        phrases << texts;
    }
    return phrases;
}

}  // namespace tuko::editor
