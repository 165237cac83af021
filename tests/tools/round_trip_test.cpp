// Map file to text and back gives the same bytes, whatever codes the file
// holds; the tool sees every file as the game does.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "files/map_file_error.h"
#include "game/level_loader.h"
#include "game/null_sink.h"
#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {

using files::Map_file_error;
namespace {

namespace fs = std::filesystem;

// Six strings of seven squares, stored row by row: the square at row r, column c is record r * 7 +
// c. The edits below count on this, so '@' in row 0, column 2 is record 2.
std::vector<std::int32_t> Good_level() {
    return Level_of({"  @$.  ", " ##    ", "       ", "   *   ", "       ", "#######"});
}

struct Map_case {
    const char* name;
    std::vector<std::int32_t> (*records)();  // nothing: the default set the build ships
    bool noted;                              // export says that some squares need "; code" lines
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of its type.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Map_case& c, std::ostream* out) {
    *out << c.name;
}

// An unchanged level comes first, so the odd codes must come back in the second level and not
// merely somewhere in the file. Records 0 and 41 are the two ends of a level, and the INT32 limits
// check that no code is narrowed or loses its sign on the way through text.
std::vector<std::int32_t> Odd_codes() {
    auto level = Good_level();
    level[0] = 5;
    level[1] = 7;
    level[7] = -1;
    level[8] = INT32_MIN;
    level[9] = INT32_MAX;
    level[41] = 33554432;
    return Concat({Good_level(), level});
}
std::vector<std::int32_t> No_start_square() {
    auto level = Good_level();
    level[2] = Floor;
    return level;
}
// Records 10 and 20 are floor in Good_level, so with the '@' at record 2 the level holds three
// starts.
std::vector<std::int32_t> Three_start_squares() {
    auto level = Good_level();
    level[10] = Start;
    level[20] = Start;
    return level;
}
// The parentheses matter: braces would make a vector of two elements instead of Level_records
// copies of 5.
std::vector<std::int32_t> Only_odd_codes() {
    return std::vector<std::int32_t>(Level_records, 5);
}

class Round_trip : public ::testing::TestWithParam<Map_case> {
  protected:
    Temp_dir dir;
    // Takes its arguments by value because it puts the program in front of them. Each run
    // overwrites the captured output of the last in `dir`, but the result already holds its text.
    Run_result Tool(std::vector<std::string> args) {
        args.insert(args.begin(), TUKO_MAP);
        return Run_program(args, dir / ".");
    }
};

TEST_P(Round_trip, ImportOfExportIsTheSameFile) {
    std::string map = TUKO_DEFAULT_MAP;
    if (GetParam().records) {
        map = dir / "in.mp";
        Write_map(map, GetParam().records());
    }
    const Run_result exported = Tool({"export", map});
    ASSERT_EQ(exported.code, 0) << exported.err;
    if (GetParam().noted) {
        // One line for the whole file, however many squares or levels have odd codes.
        EXPECT_EQ(exported.Err_lines(), 1) << exported.err;
        EXPECT_NE(exported.err.find("written as floor with a \"; code\" line"), std::string::npos)
            << exported.err;
    } else {
        EXPECT_EQ(exported.err, "");
    }
    // The unnamed stream closes at the end of this statement, so the text is fully on disk before
    // import reads it.
    std::ofstream(dir / "levels.xsb") << exported.out;

    // Import writes to a new name, since `map` may be the default set itself and is still needed
    // for the comparison.
    const Run_result imported = Tool({"import", "-o", dir / "again.mp", dir / "levels.xsb"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(Read_file(dir / "again.mp"), Read_file(map));
}

INSTANTIATE_TEST_SUITE_P(Files, Round_trip,
                         ::testing::Values(Map_case{"DefaultSet", nullptr, false},
                                           Map_case{"OddCodes", Odd_codes, true},
                                           Map_case{"NoStartSquare", No_start_square, false},
                                           Map_case{"ThreeStartSquares", Three_start_squares, true},
                                           Map_case{"OnlyOddCodes", Only_odd_codes, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole levels and what trails them, as the game counts them.
struct Tail_case {
    const char* name;
    // To remain a tail, `records` must stay below the 42 of a level and `bytes` below the 4 of a
    // record. RecordsAndBytes comes close: 41 * 4 + 2 = 166 bytes after a level of 168.
    int levels, records, bytes;
    const char* note;  // what the note names; "" for none
};

void PrintTo(const Tail_case& c, std::ostream* out) {
    *out << c.name;
}

class Trailing_bytes : public ::testing::TestWithParam<Tail_case> {
  protected:
    Temp_dir dir;
    Run_result Tool(std::vector<std::string> args) {
        args.insert(args.begin(), TUKO_MAP);
        return Run_program(args, dir / ".");
    }
};

TEST_P(Trailing_bytes, AreNotedAndTheWholeLevelsUsedAsInTheGame) {
    const Tail_case& c = GetParam();
    std::vector<std::vector<std::int32_t>> levels(c.levels, Good_level());
    auto records = Concat(levels);
    records.insert(records.end(), c.records, Wall);
    const std::string map = dir / "tail.mp", whole = dir / "whole.mp";
    Write_map(map, records, c.bytes);
    Write_map(whole, Concat(levels));

    Null_sink sink;
    Game game{sink};
    // A throw from the loader does not fail the test; what counts is the Level_count the game
    // holds afterwards, which is then the measure for the tool.
    try {
        Load_file_level(game, map, 1);
    } catch (const Map_file_error&) {
    }
    ASSERT_EQ(game.Level_count, c.levels);

    const Run_result info = Tool({"info", map});
    EXPECT_EQ(info.code, 0);
    EXPECT_NE(info.out.find("levels " + std::to_string(game.Level_count) + "\n"),
              std::string::npos);
    // Both numbers are expected even when zero, and without a singular: OneByte gives "trailing 0
    // records 1 bytes", while its note says "1 byte".
    EXPECT_NE(info.out.find("trailing " + std::to_string(c.records) + " records " +
                            std::to_string(c.bytes) + " bytes\n"),
              std::string::npos)
        << info.out;

    const std::string note = std::string("tuko-map: note: ") + map + " ends in " + c.note +
                             " that make no whole level; they are not used, as in the game\n";
    // The first command spells out its type so that the type of the list can be deduced; the bare
    // braces after it then convert to the same type.
    for (std::vector<std::string> command : {std::vector<std::string>{"export", "FILE"},
                                             {"export", "FILE", "1"},
                                             {"play", "FILE", "1", "rR"},
                                             {"solve", "FILE", "1"}}) {
        // Copied while "FILE" is still in place, so that the same command can run on both files.
        auto for_whole = command;
        for (auto& a : command)
            if (a == "FILE") a = map;
        for (auto& a : for_whole)
            if (a == "FILE") a = whole;
        const Run_result tail = Tool(command), expected = Tool(for_whole);
        // Compared with the run on the whole levels rather than with 0, so a command may end with
        // another code as long as the tail does not change it.
        EXPECT_EQ(tail.code, expected.code) << command[0] << ": " << tail.err;
        EXPECT_EQ(tail.out, expected.out) << command[0];
        EXPECT_EQ(tail.err, note) << command[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Trailing_bytes,
                         ::testing::Values(Tail_case{"OneByte", 1, 0, 1, "1 byte"},
                                           Tail_case{"ThreeBytes", 2, 0, 3, "3 bytes"},
                                           Tail_case{"FiveRecords", 1, 5, 0, "5 records"},
                                           Tail_case{"RecordsAndBytes", 1, 41, 2,
                                                     "41 records and 2 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 7 by 6 level is drawn inside a border, 9 by 8. After the move "r" the box is still in its
// column, the goal is still open and the exit code is 1.
TEST(Play, WithoutAStartSquareDrawsNoPlayer) {
    Temp_dir dir;
    Write_map(dir / "none.mp",
              Level_of({"  $.   ", "       ", "       ", "       ", "       ", "       "}));
    const Run_result r = Run_program({TUKO_MAP, "play", dir / "none.mp", "1", "r"}, dir / ".");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out,
              "#########\n#  $.   #\n#       #\n#       #\n#       #\n#       #\n#       #\n"
              "#########\ngoals_left 1\nplayer 0 0\nnot completed\n");
}

}  // namespace
}  // namespace tuko::testing
