// The file library's messages in the editor's words: every text the library
// writes is one the editor knows (read from the library's own source, so that
// a text added there and not here fails), and the messages of real failures,
// and of those built as the library builds them, read in Russian without a
// word of English.

#include "editor/file_causes.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "editor/document.h"
#include "editor/messages.h"
#include "editor/reader_causes.h"
#include "files/map_file_error.h"
#include "files/safe_file.h"
#include "files/whole_file.h"
#include "game/text_format.h"
#include "support/temp_dir.h"

namespace tuko::editor {
namespace {

using support::Temp_dir;

// A literal's text as the program has it: its quotes and line ends.
std::string Unescaped(std::string text) {
    // These two escapes are the only ones turned into plain characters. Others stay as the source
    // spells them, so a literal written with \xef is found with its backslash, which is why a list
    // of exceptions has to hold it as a raw string.
    for (const auto& [escaped, plain] : {std::pair{"\\\"", "\""}, {"\\n", "\n"}}) {
        // An escape is two characters and its plain form one, so the search goes on from at + 1,
        // just past the character put in, and never looks at its own result.
        for (std::size_t at = text.find(escaped); at != std::string::npos;
             at = text.find(escaped, at + 1))
            text.replace(at, 2, plain);
    }
    return text;
}

// The string literals of a source file with a word in them.
std::vector<std::string> Literals_of(const std::filesystem::path& source) {
    std::vector<std::string> found;
    // Group 1 is the text between the quotes. A backslash is taken together with the character
    // after it, so \" does not end a literal. The match is made line by line, so a message split
    // over two source lines gives two entries, each looked up by itself.
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::ifstream in(source);
    for (std::string line; std::getline(in, line);) {
        // The quoted path of an include would otherwise count as a text.
        if (line.find("#include") != std::string::npos) continue;
        // Comments quote texts too ("#pb.#"): only code counts.
        const std::size_t comment = line.find("//");
        if (comment != std::string::npos && line.find_first_not_of(' ') == comment) continue;
        // A comment after code is cut at two spaces and the slashes. Slashes inside a literal, as
        // in "a//b", do not match that, and with no such comment find gives npos and substr keeps
        // the whole line.
        line = line.substr(0, line.find("  // "));
        // Two letters in a row make a word, so joints such as ": " or ")" are passed over. The
        // check is on the text before unescaping: a lone \n has one letter and is left out, while
        // \xef has three and is kept.
        for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
            if (std::regex_search((*m)[1].str(), std::regex("[A-Za-z]{2}")))
                found.push_back(Unescaped((*m)[1].str()));
    }
    return found;
}

// Reads the .cpp files directly in the folder: headers and subfolders are not searched. The order
// of the directory does not matter, since each text is looked up alone.
std::vector<std::string> Library_literals() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(TUKO_SOURCE_DIR "/files")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::vector<std::string> more = Literals_of(entry.path());
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Whether `phrases` hold the words of `literal`, the punctuation that joins
// it to a number or a name taken off its ends.
bool Known(const QStringList& phrases, const std::string& literal) {
    // For example ": cannot write: " is trimmed to ": cannot write:" and then to "cannot write".
    // Trimming first also takes off line ends, which the pattern does not list.
    const QString words = QString::fromStdString(literal).trimmed().remove(
        QRegularExpression(R"(^[:;,() ]+|[:;,() ]+$)"));
    // A literal may be just a part of a phrase, since the library joins its messages from pieces.
    // Words can't be empty here, which would match any phrase: a literal gets this far only with
    // letters in it, and letters are not stripped.
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const QString& phrase) { return phrase.contains(words); });
}

TEST(File_causes, EveryTextTheLibraryWritesIsOneTheEditorKnows) {
    // Not words of a message: the temporary file's name.
    const std::set<std::string> no_message = {"-XXXXXX", "tuko"};
    const QStringList known = Library_phrases();
    const std::vector<std::string> literals = Library_literals();
    // With no sources found the loop below would run zero times and the test would pass having
    // checked nothing, so a low count stops it here.
    ASSERT_GT(literals.size(), 20u) << "the library's sources were not read";
    for (const std::string& literal : literals) {
        if (no_message.count(literal)) continue;
        // EXPECT rather than ASSERT, so that one run lists all the unknown texts and not just the
        // first.
        EXPECT_TRUE(Known(known, literal))
            << "the editor does not know the library's text \"" << literal << "\"";
    }
}

// A message of the library's, as a test gets it from the library or builds it.
struct Case {
    // Also becomes the test's name with every other sign turned to '_', so two names must still
    // differ after that.
    const char* name;
    // Called with a folder that exists and is empty; it may put things in it or remove it.
    std::function<std::string(const std::string& folder)> message;  // the library's what()
    const char* english;  // the editor's cause, with FOLDER for the test's folder
};

// gtest finds this by the argument's type and prints the case's name in a failure; otherwise it
// would print the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Returns the text by value because the exception is gone once its handler ends. When nothing is
// thrown the result is a sentence no case expects, so the comparison in the test fails instead of
// the case passing unnoticed.
std::string Caught(const std::function<void()>& fails) {
    try {
        fails();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "it did not fail";
}

// Used by the cases and by the test itself, so that the path inside a message and the path given
// to File_cause_text are the same.
std::string Path_in(const std::string& folder) {
    return folder + "/level.mp";
}

const Case cases[] = {
    {"missing",
     [](const std::string& f) { return Caught([&] { files::Read_whole_file(Path_in(f)); }); },
     "there is no such file or folder"},
    {"folder",
     [](const std::string& f) {
         std::filesystem::create_directory(Path_in(f));
         return Caught([&] { files::Read_whole_file(Path_in(f)); });
     },
     "it is a folder"},
    {"named pipe",
     [](const std::string& f) {
         // Nobody writes to this pipe, so a plain blocking open for reading would wait here
         // without end; the case also shows that the read comes back with an error.
         mkfifo(Path_in(f).c_str(), 0600);
         return Caught([&] { files::Read_whole_file(Path_in(f)); });
     },
     "it is a named pipe; only regular files are read"},
    {"socket",
     [](const std::string& f) {
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address was zeroed and at most one byte less than the array is copied, so the path
         // keeps its closing zero.
         std::strncpy(address.sun_path, Path_in(f).c_str(), sizeof address.sun_path - 1);
         // Binding is what makes the socket's file at the path; nothing has to listen on it.
         bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
         const std::string what = Caught([&] { files::Read_whole_file(Path_in(f)); });
         close(s);
         return what;
     },
     "it is a socket; only regular files are read"},
    {"too long",
     [](const std::string& f) {
         // 3 << 20 is 3 MiB against a limit of 2 << 20, the 2 MiB named in the cause. The stream
         // is a temporary, closed at the end of this statement, so all bytes are written before
         // the read.
         std::ofstream(Path_in(f)) << std::string(3 << 20, 'x');
         return Caught([&] { files::Read_whole_file(Path_in(f), {.limit = 2 << 20}); });
     },
     "it is larger than 2 MiB"},
    {"save over a folder",
     [](const std::string& f) {
         std::filesystem::create_directory(Path_in(f));
         return Caught([&] { files::Replace_file_safely(Path_in(f), "x"); });
     },
     "it is a folder, not a file to replace"},
    {"save over a pipe",
     [](const std::string& f) {
         mkfifo(Path_in(f).c_str(), 0600);
         return Caught([&] { files::Replace_file_safely(Path_in(f), "x"); });
     },
     "it is a named pipe, not a file to replace"},
    {"save into a missing folder",
     [](const std::string& f) {
         // Works because the folder is still empty: remove does not take a folder with something
         // in it.
         std::filesystem::remove(f);
         return Caught([&] { files::Replace_file_safely(Path_in(f), "x"); });
     },
     "in its folder FOLDER: there is no such file or folder"},
    // As the library builds the messages of what a test cannot bring about
    // (as root, or without a device).
    {"folder that may not be written",
     [](const std::string& f) {
         // The same EACCES stands in the next two cases too, yet each has its own cause: the words
         // around it, "in its folder" here, "cannot write" or "cannot be read" there, decide what
         // the user may not do.
         return Path_in(f) + ": cannot write: " + std::strerror(EACCES) + " in its folder " + f +
                " (the file is replaced through a new file made beside it)";
     },
     "you may not make files in the folder FOLDER (the file is replaced through a new file made "
     "beside it)"},
    {"file that may not be written",
     [](const std::string& f) { return Path_in(f) + ": cannot write: " + std::strerror(EACCES); },
     "you may not write it"},
    {"file that may not be read",
     [](const std::string& f) { return Path_in(f) + ": cannot be read: " + std::strerror(EACCES); },
     "you may not read it"},
    {"character device",
     [](const std::string& f) {
         return Path_in(f) + ": is a character device; only regular files are read";
     },
     "it is a character device; only regular files are read"},
    {"full disk",
     [](const std::string& f) { return Path_in(f) + ": cannot write: " + std::strerror(ENOSPC); },
     "the disk is full"},
    {"read-only disk",
     [](const std::string& f) {
         return Path_in(f) + ": cannot write: " + std::strerror(EROFS) + " in its folder " + f;
     },
     "in its folder FOLDER: the disk may only be read"},
    {"an error the editor has no words of its own for",
     [](const std::string& f) {
         // The message holds the system's words but not the number, so the editor has to find 131
         // from the words. That is the value of ENOTRECOVERABLE on Linux, and the case depends on
         // it.
         return Path_in(f) + ": cannot be read: " + std::strerror(ENOTRECOVERABLE);
     },
     "error 131 of the system"},
    {"no name", [](const std::string&) { return std::string("no file name to write to"); },
     "there is no file name to write to"},
    {"the game's not found",
     [](const std::string&) { return files::Io_error_message(files::Io_file_not_found); },
     "there is no such file"},
    {"the game's system error",
     [](const std::string&) { return std::string(files::Map_file_error::System(5).what()); },
     "input or output error 5"},
};

// Holds no state; it ties Case to the test below. A full test name reads
// Messages/Said.InTheEditorsWordsInEitherLanguage/named_pipe.
class Said : public ::testing::TestWithParam<Case> {};

TEST_P(Said, InTheEditorsWordsInEitherLanguage) {
    Temp_dir dir;
    // A folder inside the temporary one, so that a case may remove it while the temporary folder
    // itself stays.
    const std::string folder = dir / "maps";
    std::filesystem::create_directory(folder);
    const QString path = QString::fromStdString(Path_in(folder));
    const QString message = QString::fromStdString(GetParam().message(folder));
    // Taken before a translator is installed, so this is the source text.
    const QString english = File_cause_text(path, message);
    EXPECT_EQ(
        english.toStdString(),
        QString(GetParam().english).replace("FOLDER", QString::fromStdString(folder)).toStdString())
        << "the library said: " << message.toStdString();

    QTranslator russian;
    // Stops here if the translation is not built in; going on would compare English with English
    // and blame the wording.
    ASSERT_TRUE(russian.load(":/i18n/tuko-edit_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    QString text = File_cause_text(path, message);
    // Removed before any check, so that the translator is out of the application before it is
    // destroyed and the next case gets its English again.
    QCoreApplication::removeTranslator(&russian);
    // A text with no translation comes back as its source, which this catches.
    EXPECT_NE(text, english);
    // Names are the user's own; every other word is Russian.
    text.remove(QString::fromStdString(folder));
    // Units count as words too: "MiB" has to have its Russian form, or its letters fail the case.
    EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]")))
        << text.toStdString() << "\n  from: " << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Messages, Said, ::testing::ValuesIn(cases), [](const auto& info) {
    std::string name = info.param.name;
    // gtest takes only letters, digits and '_' in these names: "save over a pipe" becomes
    // save_over_a_pipe. The cast is needed because isalnum is undefined for a negative char.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// What the user reads: the file named, the cause in the editor's words.
TEST(File_causes, TheMessagesNameTheFile) {
    Temp_dir dir;
    const QString path = QString::fromStdString(dir / "gone.mp");
    try {
        Document::Open(path.toStdString());
        FAIL() << "opened a file that is not there";
    } catch (const Document_error& e) {
        // The path given is the full one, while the sentence shows only the file's name.
        EXPECT_EQ(Open_error_text(path, e).toStdString(),
                  "Cannot open gone.mp: there is no such file or folder.");
    }
    // The "x" does not show up in the expected sentence: the kind, Too_large, chooses the words.
    const Document_error too_large("x", Document_error::Too_large);
    EXPECT_EQ(Save_error_text(path, too_large).toStdString(),
              "gone.mp would be larger than the editor opens: up to 64 MiB.");
}

// The level-text reader's messages in the editor's words: every text of the
// reader's is one the editor knows, and each cause, from a real text that
// brings it about, reads in Russian as it should.
TEST(Reader_causes, EveryTextTheReaderWritesIsOneTheEditorKnows) {
    // Not words of a message: the keys and lines of the text form itself,
    // which the reader reads and writes, and the digits of a byte.
    const std::set<std::string> no_message = {"0123456789abcdef",
                                              "code ",
                                              " at (",
                                              "title:",
                                              "author:",
                                              "comment:",
                                              "comment-end:",
                                              "comment_end:",
                                              "Comment:\n",
                                              "\nComment-End:\n",
                                              "; code ",
                                              "Title: ",
                                              "Author: ",
                                              "; no start square\n",
                                              R"(\xef\xbb\xbf)"};
    const QStringList known = Reader_phrases();
    const std::vector<std::string> literals = Literals_of(TUKO_SOURCE_DIR "/game/text_format.cpp");
    ASSERT_GT(literals.size(), 20u) << "the reader's source was not read";
    for (const std::string& literal : literals) {
        // Compared whole, spaces and real line ends included, so " at (" is excused but "at ("
        // would not be.
        if (no_message.count(literal)) continue;
        EXPECT_TRUE(Known(known, literal))
            << "the editor does not know the reader's text \"" << literal << "\"";
    }
}

std::string Rows(int count) {
    std::string rows;
    // Every row has a player, so Rows(258) breaks another rule as well; its case expects the limit
    // of 256 rows to be the first error told.
    for (int i = 0; i < count; ++i) rows += "#@$.  #\n";
    return rows;
}

struct Text_case {
    const char* name;
    std::string text;     // a text the reader refuses
    const char* russian;  // its first error, as the editor words it in Russian
};

void PrintTo(const Text_case& c, std::ostream* out) {
    *out << c.name;
}

// Most texts are a sound small level with one thing wrong. In "row too long" each 250 is within
// the limit for a count, but together they pass 256 cells. The square (0,5) is outside a 7 × 6
// board because squares are counted from 1.
const Text_case text_cases[] = {
    {"no player", "####\n#$.#\n####\n", "уровень 1: нет игрока"},
    {"two players", "######\n#@@$.#\n######\n", "уровень 1: больше одного игрока"},
    {"too wide", "##########\n#@$.     #\n##########\n",
     "уровень 1: 10 × 3 не помещается в поле 7 × 6"},
    {"player on a goal", "#####\n#+$ #\n#####\n",
     "уровень 1: игрок стоит на месте для тюка, а в файле карты так нельзя"},
    {"stray character", "#####\n#@$%.#\n#####\n", "уровень 1: '%' — не знак поля"},
    {"stray byte", "#####\n#@$\xff.#\n#####\n", "уровень 1: байт 0xff — не знак поля"},
    {"count too large", "#####\n#@$.999 #\n#####\n", "уровень 1: в ряду число повторов больше 256"},
    {"tab", "#####\n#@$.\t#\n#####\n",
     "уровень 1: табуляция в ряду (пол пишется знаком ' ', '-' или '_')"},
    {"count before a bar", "#####\n#@$.#3|#\n#####\n",
     "уровень 1: число повторов перед '|' (число ставится перед клеткой)"},
    {"count of 0", "#####\n#@$.0 #\n#####\n", "уровень 1: в ряду число повторов 0"},
    {"row too long", "#####\n#@$.250 250 #\n#####\n", "уровень 1: ряд длиннее 256 клеток"},
    {"count at the end", "#####\n#@$.#3\n#####\n",
     "уровень 1: число повторов в конце ряда (число ставится перед клеткой)"},
    {"too many rows", Rows(258), "уровень 1: больше 256 рядов"},
    {"no start square, yet a player", "#####\n#@$.#\n#####\n; no start square\n",
     "уровень 1: строка «no start square», хотя у уровня есть игрок"},
    {"code line on no floor", "#####\n#@$.#\n#####\n; code 7 at (3,3)\n",
     "уровень 1: клетка (3,3) из строки с кодом клетки в рядах не пол"},
    {"code line outside", "#####\n#@$.#\n#####\n; code 7 at (0,5)\n",
     "уровень 1: клетка (0,5) из строки с кодом клетки вне поля 7 × 6"},
    {"square line without a level", "; no start square\n",
     "строка о клетках уровня, перед которой нет уровня"},
    {"comment block left open", "Comment:\n#####\n#@$.#\n#####\n",
     "блок «Comment:», который не закрыт строкой «Comment-End:», а в нём ряды уровня"},
};

class Read : public ::testing::TestWithParam<Text_case> {};

TEST_P(Read, InTheEditorsWordsInEitherLanguage) {
    const Text_levels read = Read_text(GetParam().text);
    // front() below is undefined on an empty list, so a text the reader accepts has to end the
    // test here.
    ASSERT_FALSE(read.errors.empty()) << "the reader took the text";
    const std::string& message = read.errors.front().message;
    // Without a translator the editor's words are the reader's own, letter for letter.
    EXPECT_EQ(Reader_cause_text(message).toStdString(), message);

    QTranslator russian;
    ASSERT_TRUE(russian.load(":/i18n/tuko-edit_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    const QString text = Reader_cause_text(message);
    QCoreApplication::removeTranslator(&russian);
    // Compared in full, not just searched for Latin letters as the file causes are, because these
    // texts rightly quote words of the text form such as «Comment-End:».
    EXPECT_EQ(text.toStdString(), GetParam().russian) << "the reader said: " << message;
}

INSTANTIATE_TEST_SUITE_P(Texts, Read, ::testing::ValuesIn(text_cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// A message of no shape the editor knows is shown as it came, not lost.
TEST(Reader_causes, AMessageOfNoKnownShapeStaysWhole) {
    // One message with the level in front of an unknown cause and one without, since the two could
    // be taken apart differently.
    EXPECT_EQ(Reader_cause_text("level 3: something new").toStdString(), "level 3: something new");
    EXPECT_EQ(Reader_cause_text("a cause of its own").toStdString(), "a cause of its own");
}

}  // namespace
}  // namespace tuko::editor

int main(int argc, char** argv) {
    // Made before the tests run because installing a translator needs an application object; this
    // is why the test has its own main.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
