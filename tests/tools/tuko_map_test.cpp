// The map tool's command-line contract: output, exit codes, error messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

// Runs the map tool as a separate program on files in a temporary folder and checks its exit code,
// its output and the files it leaves. Tests write a text or map file, call Tuko_map with a command
// such as import, play or solve, and compare the Result; most import a text first, because the
// other commands read map files. In the cases here 0 means success, 1 a play that did not complete
// the level, and 2 input that was refused.
struct Result {
    int code;
    std::string out, err;
};

class Tool : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test, so tests do not see each other's files.
    Temp_dir dir;

    // The tool started without a shell, so that no path is ever split.
    Result Tuko_map(std::vector<std::string> arguments) {
        // The program's own path goes first, as the name it is started by. The vector is a copy,
        // so the caller's list stays as it was.
        arguments.insert(arguments.begin(), TUKO_MAP);
        Run_options options;
        options.timeout_seconds = 100;  // a solve under the sanitizers on a busy machine
        const Run_result r = Run_program(arguments, dir / ".", options);
        return {r.code, r.out, r.err};
    }
    // Binary, so that two map files are compared byte for byte. A file that cannot be opened gives
    // an empty string, so check that the tool succeeded before comparing.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Text_file(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the tool is started.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
};

const char* Two_levels =
    "Title: a set of ours\n"
    "Author: us\n"
    "\n"
    "; 1 the first\n"
    "#######\n"
    "#@ $ .#\n"
    "#######\n"
    "; solution: rR\n"
    "Level 2\n"
    "--####\n"
    "###__#\n"
    "#@-$.#\n"
    "######\n";

TEST_F(Tool, ImportInfoExportAndBackGiveTheSameFile) {
    const auto xsb = Text_file("set.xsb", Two_levels);
    Result r = Tuko_map({"import", "-o", dir / "set.mp", xsb});
    ASSERT_EQ(r.code, 0) << r.err;
    // A level is 7 x 6 = 42 codes of 4 bytes, 168 bytes in all, and the file holds nothing beside
    // its levels.
    EXPECT_EQ(std::filesystem::file_size(dir / "set.mp"), 2u * 168u);

    r = Tuko_map({"info", dir / "set.mp"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("levels 2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("level 2: boxes 1, goals 1, start squares 1\n"), std::string::npos);

    r = Tuko_map({"export", dir / "set.mp"});
    ASSERT_EQ(r.code, 0);
    // Export writes the whole board with its border: the imported row "#@ $ .#" is 7 wide, fills
    // the interior and gets one more wall on each side.
    EXPECT_NE(r.out.find("#########\n##@ $ .##\n"), std::string::npos) << r.out;
    Text_file("again.xsb", r.out);
    ASSERT_EQ(Tuko_map({"import", "-o", dir / "again.mp", dir / "again.xsb"}).code, 0);
    EXPECT_EQ(Read(dir / "set.mp"), Read(dir / "again.mp"));
}

TEST_F(Tool, ImportUsesTheBoardBorderAsTheLevelsOuterWall) {
    // 9 x 8 with its wall on the border, and 7 x 6 with no wall of its own.
    const auto xsb = Text_file("big.xsb",
                               "#########\n#@$    .#\n#       #\n#       #\n#       #\n#       #\n"
                               "#       #\n#########\n\n"
                               "@$    .\n-------\n-------\n-------\n-------\n      #\n");
    ASSERT_EQ(Tuko_map({"import", "-o", dir / "big.mp", xsb}).code, 0);
    // Four steps push the box from column 2 to column 6, next to the goal in column 7, which works
    // only if the level uses all seven columns. The code row shows the player's square as 0; its 7
    // digits, 6 blanks and line break are the 14 characters compared.
    const Result r = Tuko_map({"play", "--codes", dir / "big.mp", "2", "rrrr"});
    EXPECT_EQ(r.out.substr(0, 14), "0 0 0 0 0 2 3\n") << r.out;
}

struct Refusal {
    const char* name;
    const char* text;
    const char* reason;
};

void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

// Tool is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Import_refusal : public Tool, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Import_refusal, NamesTheLevelAndWritesNothing) {
    // A good level comes first, so the faulty one must be named "level 2", and the missing output
    // file shows that one bad level stops the whole import.
    const auto xsb = Text_file("bad.xsb", std::string("#####\n#@$.#\n#####\n\n") + GetParam().text);
    const Result r = Tuko_map({"import", "-o", dir / "out.mp", xsb});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("level 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(GetParam().reason), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.mp"));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Import_refusal,
    ::testing::Values(Refusal{"TooWide", "##########\n#@$.     #\n##########\n", "does not fit"},
                      Refusal{"TooHigh", "###\n#@#\n#$#\n#.#\n# #\n# #\n# #\n# #\n###\n",
                              "does not fit"},
                      Refusal{"NoPlayer", "#####\n# $.#\n#####\n", "no player"},
                      Refusal{"TwoPlayers", "#####\n#@$.#\n#@ ##\n#####\n", "more than one"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tool, PlayStopsAtTheCompletingPush) {
    const auto xsb = Text_file("one.xsb", "#######\n#@ $ .#\n#######\n");
    ASSERT_EQ(Tuko_map({"import", "-o", dir / "one.mp", xsb}).code, 0);

    // The player starts at (2,3) with the box at column 4 and the goal at column 6. 'r' brings it
    // to column 3, and two pushes take it to 5 and the box to 6. The level is complete at move 3,
    // and the four 'l' after it are not played.
    Result r = Tuko_map({"play", dir / "one.mp", "1", "rRRllll"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "#########\n#########\n#########\n##   @*##\n#########\n#########\n#########\n"
              "#########\ngoals_left 0\nplayer 5 3\ncompleted at move 3\n");

    // One push leaves the box at column 5, short of the goal, and the step back puts the player at
    // (3,3). An unfinished play gives exit code 1 but still prints the board.
    r = Tuko_map({"play", dir / "one.mp", "1", "rRl"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("## @ $.##\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("goals_left 1\nplayer 3 3\nnot completed\n"), std::string::npos);
}

// One level's wide layers are shared out among the threads asked for, or
// one per core: the same solution and count on any number of them.
TEST_F(Tool, SolveGivesTheSameAnswerOnAnyNumberOfThreads) {
    const auto xsb = Text_file("hall.xsb",
                               "#########\n#.  .  .#\n# $ $ $ #\n#  $@$  #\n# $ $ $ #\n"
                               "#.  .  .#\n#.     .#\n#########\n");
    ASSERT_EQ(Tuko_map({"import", "-o", dir / "hall.mp", xsb}).code, 0);
    const Result one = Tuko_map({"solve", "--threads", "1", dir / "hall.mp", "1"});
    ASSERT_EQ(one.code, 0) << one.err;
    // Makes sure that the output to compare with holds a solution; equal but empty outputs would
    // prove nothing.
    ASSERT_NE(one.out.find("\npushes "), std::string::npos) << one.out;
    // The empty entry leaves the option out, to test the default number of threads. Otherwise the
    // option goes in right after the command, before the file.
    for (const std::string threads : {"2", "8", ""}) {
        std::vector<std::string> arguments{"solve", dir / "hall.mp", "1"};
        if (!threads.empty()) arguments.insert(arguments.begin() + 1, {"--threads", threads});
        const Result many = Tuko_map(arguments);
        EXPECT_EQ(many.code, 0) << threads << many.err;
        EXPECT_EQ(many.out, one.out) << threads;
    }
}

TEST_F(Tool, PlayShowsCodesOutsideTheTable) {
    std::vector<std::int32_t> codes(Level_records, 1);
    codes[0] = 4;
    codes[1] = 33554432;
    codes[2] = 2;
    codes[3] = -1;
    codes[4] = 7;
    codes[5] = 3;
    Write_map(dir / "odd.mp", codes);
    // The player crosses the square 33554432, which keeps its code, then pushes the box from the
    // third square onto the one holding -1. The box's code 2 replaces the -1 and the square it
    // left becomes 0, while the 7 beyond stays.
    const Result r = Tuko_map({"play", "--codes", dir / "odd.mp", "1", "rR"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.substr(0, 21), "0 33554432 0 2 7 3 1\n") << r.out;
}

struct Bad_input {
    const char* name;
    const char* arguments;  // FILE stands for a good map file, DIR for a folder
    const char* message;
};

void PrintTo(const Bad_input& c, std::ostream* out) {
    *out << c.name;
}

class Bad_input_test : public Tool, public ::testing::WithParamInterface<Bad_input> {};

TEST_P(Bad_input_test, GetsOneClearLineAndExitTwo) {
    Write_map(dir / "good.mp", Level_of({"@$.    ", "", "", "", "", ""}));
    Write_map(dir / "odd.mp", Level_of({"@$.    ", "", "", "", "", ""}), 3);
    std::vector<std::string> arguments;
    std::istringstream words(GetParam().arguments);
    // Words are split before the paths go in, so a temporary folder with a blank in its name still
    // gives one argument. Only the start of a word is replaced, which turns "DIR/no/x.mp" into a
    // path below the folder.
    for (std::string word; words >> word;) {
        for (auto [name, path] : {std::pair{"FILE", dir / "good.mp"},
                                  {"ODD", dir / "odd.mp"},
                                  {"DIR", dir / ""},
                                  {"MISSING", dir / "none.mp"}}) {
            if (word.rfind(name, 0) == 0) word.replace(0, std::string(name).size(), path);
        }
        arguments.push_back(word);
    }
    const Result r = Tuko_map(arguments);
    EXPECT_EQ(r.code, 2);
    // Counting line breaks holds each refusal to a single line, the usage message included.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
}

// FILE holds one level, so both 0 and 2 are out of range. 99999999999 does not fit in 32 bits and
// is told as "not a number", not as out of range. Moves are counted from 1, so the 'x' in "rx" is
// move 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Bad_input_test,
    ::testing::Values(Bad_input{"MissingFile", "play MISSING 1 r", "File not found"},
                      Bad_input{"MissingFolder", "info DIR/no/x.mp", "Invalid filename"},
                      Bad_input{"Folder", "export DIR", "File access denied"},
                      Bad_input{"LooseBytesAndNoWholeLevel", "play ODD 1 r", "out of range"},
                      Bad_input{"LevelZero", "play FILE 0 r", "out of range"},
                      Bad_input{"LevelTooHigh", "export FILE 2", "out of range"},
                      Bad_input{"LevelNotANumber", "play FILE one r", "not a number"},
                      Bad_input{"LevelHuge", "play FILE 99999999999 r", "not a number"},
                      Bad_input{"BadMove", "play FILE 1 rx", "move 2 is 'x'"},
                      Bad_input{"UnknownCommand", "frobnicate", "unknown command"},
                      Bad_input{"MissingArgument", "play FILE 1", "usage"},
                      Bad_input{"ImportMissing", "import MISSING", "cannot be read"},
                      Bad_input{"ImportFolder", "import DIR", "is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::testing
