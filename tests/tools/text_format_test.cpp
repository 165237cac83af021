// The text format library: what it reads from each form of the standard text
// format, where it says a text is wrong, and what it writes.
#include "game/text_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "game/cell_text.h"
#include "tests/support/interior_rows.h"

namespace tuko {
namespace {

// Feeds short level texts to Import_text and Read_text and checks the records, titles, authors,
// notes, line numbers and messages that come back. What Level_text, Export_text and
// Collection_text write is checked by reading it in again. Tables of cases drive the parameterized
// tests, each case holding a text or level with what is expected of it. Expected boards are
// written as six rows of seven squares and become the 42 records of a level, row after row. The
// tests share no state and can run in any order.
struct Form {
    const char* name;
    const char* text;
};

// gtest finds this overload through the argument's namespace and prints the case's name when a
// test fails, not the raw bytes of the struct.
void PrintTo(const Form& c, std::ostream* out) {
    *out << c.name;
}

class Same_level : public ::testing::TestWithParam<Form> {};

// Every form of one level reads as the same board.
TEST_P(Same_level, InEveryForm) {
    // The level is 6 x 4, so in the 7 x 6 interior it starts at column (7 - 6) / 2 = 0 and row (6
    // - 4) / 2 = 1, counted from 0. The odd column left over falls to the right, and the squares
    // around the level are wall.
    const Records expected = testing::Records_of_rows(
        {"#######", "#######", "#@ $.##", "# #  ##", "#######", "#######"});
    const Text_import read = Import_text(GetParam().text);
    // The text after << is evaluated only when the check fails, so errors[0] is not touched while
    // the list is empty. The size check that follows must also be an ASSERT, since levels[0] is
    // read right after it.
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].line << ": " << read.errors[0].message;
    ASSERT_EQ(read.levels.size(), 1u);
    EXPECT_EQ(read.levels[0], expected);
}

// A number repeats the square after it, so "# #2 #" is "# #  #", and '|' ends a row as a line
// break does. In AmongTextLines the rows between "Comment:" and "Comment-End:" are part of the
// comment; were they read as a level, the count of one level would fail. The lambda makes the case
// name part of the test name, so names must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Forms, Same_level,
    ::testing::Values(
        Form{"Plain", "######\n#@ $.#\n# #  #\n######\n"},
        Form{"Counts", "6#\n#@ $.#\n# #2 #\n6#\n"}, Form{"Bars", "6#|#@ $.#|# #2-#|6#"},
        Form{"Dashes", "######\n#@-$.#\n#_#__#\n######\n"},
        Form{"Indented", "\n    ######\n    #@ $.#\n    # #  #\n    ######\n"},
        Form{"TrailingBlanks", "######  \n#@ $.#\t\n# #  #\n######\n"},
        Form{"ByteOrderMark", "\xef\xbb\xbf######\n#@ $.#\n# #  #\n######\n"},
        Form{"CrLf", "######\r\n#@ $.#\r\n# #  #\r\n######\r\n"},
        Form{"Cr", "######\r#@ $.#\r# #  #\r######\r"},
        Form{"OtherToolsLetters", "######\n#p b.#\n# #  #\n######\n"},
        // Rules that collections draw between levels are no boxes or floor.
        Form{"RuleAbove", "*****\n######\n#@ $.#\n# #  #\n######\n"},
        Form{"RuleBelow", "######\n#@ $.#\n# #  #\n######\n$$$$$$$$\n"},
        Form{"RuleBeside", "         ****\n######\n#@ $.#\n# #  #\n######\n"},
        Form{"DashesWiderThanTheBoard", "-------------\n######\n#@ $.#\n# #  #\n######\n"},
        Form{"WallsWiderThanTheBoard", "############\n######\n#@ $.#\n# #  #\n######\n"},
        Form{"AmongTextLines",
             "Title: a set\nAuthor: us\n\n; the level\nNamed line\n######\n"
             "#@ $.#\n# #  #\n######\nTitle: One\nComment: easy\n"
             "Comment:\n####\n#@$.#\nComment-End:\n; solution: R\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The floor rows of an open level are rows, above its items as below them.
TEST(Import_text, KeepsTheFloorRowsOfAnOpenLevel) {
    // The dashes here are as wide as the level and belong to it, unlike the rule of 13 dashes
    // above a level 6 wide. The 3 x 3 level lands at column (7 - 3) / 2 = 2 and row (6 - 3) / 2 =
    // 1, counted from 0; if the dashes were dropped, the row "@$." would stand elsewhere, with
    // wall above and below it.
    const Text_import read = Import_text("Open\n---\n@$.\n---\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    EXPECT_EQ(read.levels,
              std::vector<Records>{testing::Records_of_rows(
                  {"#######", "##   ##", "##@$.##", "##   ##", "#######", "#######"})});
}

// The other tools' letters stand for what ours do; outside a row they are text.
TEST(Import_text, ReadsTheOtherToolsLettersOnlyInRows) {
    // 'p' reads as '@', 'b' as '$' and 'B' as '*', a box on a goal. 'P' is the player on a goal,
    // which is refused just as '+' is.
    Text_import read = Import_text("#####\n#pB #\n#####\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    EXPECT_EQ(read.levels[0], testing::Records_of_rows({"#######", "#######", "##@* ##", "#######",
                                                        "#######", "#######"}));
    read = Import_text("#####\n#Pb #\n#####\n");
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors[0].message,
              "level 1: the player stands on a goal, which a map file cannot hold");
    // "pb" consists only of letters that are squares inside a row, yet with no wall in its line it
    // is a heading and gives the second level its title.
    const Text_levels titled = Read_text("Bob\n####\n#@$.#\n####\n\npb\n####\n#@$.#\n####\n");
    ASSERT_TRUE(titled.errors.empty()) << titled.errors[0].message;
    ASSERT_EQ(titled.levels.size(), 2u);
    EXPECT_EQ(titled.levels[0].title, "Bob");
    EXPECT_EQ(titled.levels[1].title, "pb");
}

// A rule ends the level above it and begins none; a heading above it names the level below.
TEST(Read_text, ARuleSeparatesLevelsAndKeepsTheHeading) {
    const Text_levels read =
        Read_text("Level 7\n*****\n####\n#@$.#\n####\n*****\n####\n#@$.#\n####\n----------\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    ASSERT_EQ(read.levels.size(), 2u);
    EXPECT_EQ(read.levels[0].title, "Level 7");
    EXPECT_EQ(read.levels[0].line, 3);
    EXPECT_EQ(read.levels[1].line, 7);
    EXPECT_EQ(read.levels[0].records, read.levels[1].records);
}

// Boxes and floor that reach a square of the level inside its walls are its row.
TEST(Import_text, ARowOfBoxesThatReachesTheLevelIsARow) {
    // The box stands in column 2, right above the player, where the wall is open. Taken for a
    // rule, the line would be dropped and the count of boxes would be 0.
    const Text_import read = Import_text(" $\n#@ #\n# .#\n####\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    ASSERT_EQ(read.levels.size(), 1u);
    EXPECT_EQ(std::count(read.levels[0].begin(), read.levels[0].end(), Box), 1);
}

TEST(Read_text, KeepsTitlesAndTheNotesAfterEachLevel) {
    // "; collection" is parted from the level by a blank line and by a nearer comment, so "1
    // first" becomes the title. For the second level the "Title:" line after the rows wins over
    // the heading "Level two". Notes come back without their "; " or "Comment: " in front.
    const Text_levels read = Read_text(
        "; collection\n\n; 1 first\n####\n#@$.#\n####\n; solution: R\n\n"
        "Level two\n####\n#@$.#\n####\nTitle: Second\nComment: by hand\n; solution: R\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    ASSERT_EQ(read.levels.size(), 2u);
    EXPECT_EQ(read.levels[0].title, "1 first");
    EXPECT_EQ(read.levels[0].notes, std::vector<std::string>{"solution: R"});
    EXPECT_EQ(read.levels[0].line, 4);
    EXPECT_EQ(read.levels[1].title, "Second");
    EXPECT_EQ(read.levels[1].notes, (std::vector<std::string>{"by hand", "solution: R"}));
    EXPECT_EQ(read.levels[1].line, 10);
}

struct Wrong {
    const char* name;
    const char* text;
    // Counted from 1 in the case's own text. A fault of the whole level is told at its first row,
    // a fault within a row at that row, and a bad line about squares at that line.
    int line;
    const char* message;
};

void PrintTo(const Wrong& c, std::ostream* out) {
    *out << c.name;
}

class Wrong_text : public ::testing::TestWithParam<Wrong> {};

// A text that cannot be stored is told with its line, once, and nothing of the
// broken level is stored; the good level after it still is.
TEST_P(Wrong_text, IsToldWithItsLine) {
    // The good level goes behind the broken text, so the line numbers in the table stay as they
    // are. The line break before it leaves a blank line, which keeps its rows from joining the
    // broken level.
    const std::string text = std::string(GetParam().text) + "\n####\n#@$.#\n####\n";
    const Text_import read = Import_text(text);
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors[0].line, GetParam().line);
    EXPECT_EQ(read.errors[0].message, GetParam().message);
    EXPECT_EQ(read.levels.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrong_text,
    ::testing::Values(
        Wrong{"NoPlayer", "\n####\n# $.#\n####\n", 2, "level 1: no player"},
        Wrong{"TwoPlayers", "####\n#@$.#\n#@ ##\n####\n", 1, "level 1: more than one player"},
        Wrong{"PlayerOnGoal", "####\n#+$ #\n####\n", 1,
              "level 1: the player stands on a goal, which a map file cannot hold"},
        Wrong{"TooWide", "##########\n#@$.     #\n##########\n", 1,
              "level 1: 10 x 3 does not fit the 7 x 6 interior"},
        Wrong{"TooHighOnceTrimmed", "   #\n   #\n  #@#\n  #$#\n  #.#\n  # #\n  # #\n  ###\n  #\n",
              1, "level 1: 3 x 9 does not fit the 7 x 6 interior"},
        Wrong{"Tab", "####\n#@$.#\n#\t #\n####\n", 3,
              "level 1: a tab in a row (write floor as ' ', '-' or '_')"},
        Wrong{"CountBeforeBar", "4#|#@$.#|4|#\n", 1,
              "level 1: a count before '|' (a count stands before a square)"},
        Wrong{"CountOfZero", "4#\n#@$0.#\n4#\n", 2, "level 1: a count of 0 in a row"},
        Wrong{"HugeCount", "4#\n#@$.9999999#\n4#\n", 2, "level 1: a count above 256 in a row"},
        Wrong{"StrayCharacterBetweenRows", "####\n#@$.#\n#x  #\n####\n", 3,
              "level 1: 'x' is no board character"},
        Wrong{"StrayCharacterInTheFirstRow", "#x###\n#@$.#\n#####\n", 1,
              "level 1: 'x' is no board character"},
        Wrong{"ControlCharacter", "####\n#@$\x01#\n####\n", 2,
              "level 1: the byte 0x01 is no board character"},
        Wrong{"CodeLineOutside", "####\n#@$.#\n####\n; code 7 at (8,1)\n", 4,
              "level 1: (8,1) of a code line is outside the 7 x 6 interior"},
        Wrong{"CodeLineAfterNothing", "; code 7 at (1,1)\n", 1,
              "a line about a level's squares that follows no level"},
        Wrong{"NoStartButAPlayer", "####\n#@$.#\n####\n; no start square\n", 4,
              "level 1: \"no start square\", yet the level has a player"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Import_text, ACommentBlockLeftOpenOverRowsIsAnError) {
    const Text_import read = Import_text("####\n#@$.#\n####\nComment:\n\n####\n#@$.#\n####\n");
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_EQ(read.errors[0].line, 4);
    EXPECT_EQ(read.errors[0].message,
              "a \"Comment:\" block that no \"Comment-End:\" closes, with rows in it");
    // One that holds text only ends the file quietly.
    EXPECT_TRUE(Import_text("####\n#@$.#\n####\nComment:\nsome words\n").errors.empty());
}

TEST(Import_text, RowsBeyondTheLimitsAreRefusedUnread) {
    const std::string many_rows = std::string(300, '#') + "\n";
    std::string text;
    for (int i = 0; i < 300; ++i) text += "#@#\n";
    const Text_import read = Import_text(many_rows + "\n" + text);
    ASSERT_EQ(read.errors.size(), 2u);
    EXPECT_EQ(read.errors[0].message, "level 1: a row longer than 256 squares");
    EXPECT_EQ(read.errors[1].message, "level 2: more than 256 rows");
    EXPECT_EQ(read.errors[1].line, 2 + 256 + 1);
}

// The reader's limits at their edge: 256 rows, and rows of 256 squares, are
// read (and then refused as too big for the board); one more is refused unread.
struct Limit_case {
    const char* name;
    // A std::string because several cases build their text while the table is made; a plain
    // pointer into such a temporary would dangle by the time the test runs.
    std::string text;
    std::string message;
};

void PrintTo(const Limit_case& c, std::ostream* out) {
    *out << c.name;
}

// Gives `count` rows of three squares, for a count of at least 1. Only the first row holds a
// player, so neither a missing nor a second player can be the reason for a refusal.
std::string Rows(int count) {
    std::string text = "#@#\n";
    for (int i = 1; i < count; ++i) text += "###\n";
    return text;
}

class Row_limit : public ::testing::TestWithParam<Limit_case> {};

TEST_P(Row_limit, IsTheLastThingRead) {
    const Text_import read = Import_text(GetParam().text);
    ASSERT_EQ(read.errors.size(), 1u);
    // Both sides of the limit end in one error, so the message alone shows whether the text was
    // read and found too big, or given up at the limit.
    EXPECT_EQ(read.errors[0].message, GetParam().message);
    EXPECT_TRUE(read.levels.empty());
}

// Squares written out and squares made by a count meet the same limit: "#@254#" is 2 + 254 = 256
// squares, "#@255#" is 257. In Count256 the bar puts the count in a row of its own, so 256 is the
// limit of the count itself, and the 2 in "256 x 2" is the number of rows.
INSTANTIATE_TEST_SUITE_P(
    Edges, Row_limit,
    ::testing::Values(
        Limit_case{"Rows256", Rows(256), "level 1: 3 x 256 does not fit the 7 x 6 interior"},
        Limit_case{"Rows257", Rows(257), "level 1: more than 256 rows"},
        Limit_case{"Squares256", "#@" + std::string(254, '#') + "\n",
                   "level 1: 256 x 1 does not fit the 7 x 6 interior"},
        Limit_case{"Squares257", "#@" + std::string(255, '#') + "\n",
                   "level 1: a row longer than 256 squares"},
        Limit_case{"CountedSquares256", "#@254#\n",
                   "level 1: 256 x 1 does not fit the 7 x 6 interior"},
        Limit_case{"CountedSquares257", "#@255#\n", "level 1: a row longer than 256 squares"},
        Limit_case{"Count256", "#@|256#\n", "level 1: 256 x 2 does not fit the 7 x 6 interior"},
        Limit_case{"Count257", "#@|257#\n", "level 1: a count above 256 in a row"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level_text, WritesPlainRowsAndNamesWhatTheyCannotShow) {
    Records level = testing::Records_of_rows(
        {"@ $.*  ", "       ", "       ", "       ", "       ", "   @   "});
    // Records are indexed from 0 as row * 7 + column: 2 * 7 + 3 = 17 is the fourth square of the
    // third row, written as (4,3). The level also has two start squares. Only the later one
    // becomes '@'; the first is written as floor with a "code 4" line, since two '@' would be
    // refused when read back.
    level[1] = 7;
    level[2 * 7 + 3] = INT32_MIN;
    EXPECT_EQ(Level_text(level),
              "#########\n"
              "#  $.*  #\n"
              "#       #\n"
              "#       #\n"
              "#       #\n"
              "#       #\n"
              "#   @   #\n"
              "#########\n"
              "; code 4 at (1,1)\n"
              "; code 7 at (2,1)\n"
              "; code -2147483648 at (4,3)\n");
    // Reading back must restore the records exactly, so each square the rows show as floor in
    // place of its real code needs its line.
    const Text_import back = Import_text(Level_text(level));
    ASSERT_TRUE(back.errors.empty()) << back.errors[0].message;
    EXPECT_EQ(back.levels, std::vector<Records>{level});

    Records none = testing::Records_of_rows(
        {"  $.   ", "       ", "       ", "       ", "       ", "       "});
    // Eight rows of 9 characters and a line break make 80, so what is left is the text after the
    // board. That line also lets the level be read back without the "no player" error.
    EXPECT_EQ(Level_text(none).substr(8 * 10), "; no start square\n");
    EXPECT_EQ(Import_text(Level_text(none)).levels, std::vector<Records>{none});
}

// Only a number as export writes it makes a code line; "-007" or "-0" is a
// comment like any other, and the square stays what the rows say.
TEST(Import_text, CodeLinesTakeNumbersOnlyAsExportWritesThem) {
    const std::string rows =
        "#########\n#@      #\n#       #\n#       #\n#       #\n#       #\n"
        "#       #\n#########\n";
    // The rows are the full 9 x 8 board, so its border is the outer wall and (2,1) is record 1.
    // The odd numbers must leave that record as floor and raise no error either.
    for (const char* number : {"007", "-007", "-0", "00"}) {
        const Text_import read = Import_text(rows + "; code " + number + " at (2,1)\n");
        ASSERT_TRUE(read.errors.empty()) << number << ": " << read.errors[0].message;
        ASSERT_EQ(read.levels.size(), 1u) << number;
        EXPECT_EQ(read.levels[0][1], Floor) << number;
    }
    // The same line with a plain 7 does change the record, which shows that the loop above turns
    // on how the number is written and not on the place.
    const Text_import seven = Import_text(rows + "; code 7 at (2,1)\n");
    ASSERT_EQ(seven.levels.size(), 1u);
    EXPECT_EQ(seven.levels[0][1], 7);
}

TEST(Export_text, NumbersTheLevelsWithABlankLineBetween) {
    const Records level = testing::Records_of_rows(
        {"@$.    ", "       ", "       ", "       ", "       ", "       "});
    const std::string one = Level_text(level);
    // The blank line stands between levels only, not after the last, and an empty list gives an
    // empty text. The number lines read back as headings, so they leave the records unchanged.
    EXPECT_EQ(Export_text({level, level}), "; 1\n" + one + "\n; 2\n" + one);
    EXPECT_EQ(Export_text({}), "");
    EXPECT_EQ(Import_text(Export_text({level, level})).levels,
              (std::vector<Records>{level, level}));
}

TEST(Read_text, KeepsTheAuthorAboveOrRightAfterTheRows) {
    // Of two authors right after the rows the first one counts, so "Cy" is passed over. The line
    // with blank lines on both sides belongs to neither the level above nor the one below, and the
    // third level stays without an author.
    const Text_levels read = Read_text(
        "Author: Ann\n####\n#@$.#\n####\n\n####\n#@$.#\n####\nAuthor: Bo\nAuthor: Cy\n\n"
        "Author: lost in the blank line\n\n####\n#@$.#\n####\n");
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    ASSERT_EQ(read.levels.size(), 3u);
    EXPECT_EQ(read.levels[0].author, "Ann");
    EXPECT_EQ(read.levels[1].author, "Bo");
    EXPECT_EQ(read.levels[2].author, "");
}

struct Collection_case {
    const char* name;
    const char* title;
    const char* author;
    std::vector<std::string> notes;
};

void PrintTo(const Collection_case& c, std::ostream* out) {
    *out << c.name;
}

class Collection_round_trip : public ::testing::TestWithParam<Collection_case> {};

// What a level says about itself comes back from its text whole, beside a
// plain level, whatever the notes look like.
TEST_P(Collection_round_trip, KeepsTitleAuthorAndNotes) {
    Text_level level;
    level.records = testing::Records_of_rows(
        {"@$.    ", "  7    ", "       ", "@      ", "       ", "       "});
    // An unknown code and a second start square are things that rows cannot show, so this level
    // needs lines about its squares beside its title and notes. That is where notes of similar
    // wording could be mixed up with them.
    level.records[8] = 7;
    level.title = GetParam().title;
    level.author = GetParam().author;
    level.notes = GetParam().notes;
    Text_level plain;
    plain.records = testing::Records_of_rows(
        {"@*.    ", "  $    ", "       ", "       ", "       ", "       "});
    // Plain levels on both sides would show a note, title or square line that slipped to a
    // neighbour.
    const Text_levels read = Read_text(Collection_text({plain, level, plain}));
    ASSERT_TRUE(read.errors.empty()) << read.errors[0].message;
    ASSERT_EQ(read.levels.size(), 3u);
    EXPECT_EQ(read.levels[1].records, level.records);
    // A level without a title comes back titled with its number in the collection, counted from 1;
    // this one is the second.
    EXPECT_EQ(read.levels[1].title, level.title.empty() ? "2" : level.title);
    EXPECT_EQ(read.levels[1].author, level.author);
    EXPECT_EQ(read.levels[1].notes, level.notes);
    EXPECT_EQ(read.levels[2].records, plain.records);
    EXPECT_EQ(read.levels[2].title, "3");
    EXPECT_TRUE(read.levels[2].notes.empty());
}

// These notes and titles imitate other parts of the format. Read as a square line, "code 7 at
// (1,1)" would overwrite the player's record; read as a statement, "no start square" would
// contradict the player; and the title "#####" could pass for a wall row. The empty note checks
// that a blank entry is not lost.
INSTANTIATE_TEST_SUITE_P(
    Levels, Collection_round_trip,
    ::testing::Values(Collection_case{"Plain", "", "", {}},
                      Collection_case{"Titled", "The corner", "Ann Smith", {"solution: R"}},
                      Collection_case{"NoteLikeASquareLine", "", "", {"code 7 at (1,1)"}},
                      Collection_case{"NoteLikeNoStart", "x", "", {"no start square", ""}},
                      Collection_case{"RowLikeTitle", "#####", "", {"#@$.#", "Title: y"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko
