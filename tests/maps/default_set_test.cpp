// The default level set: what the build ships is the text set imported, every
// recorded solution completes its level, and every one is optimal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/board.h"
#include "game/text_format.h"
#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

struct Result {
    int code;
    std::string out, err;
};

// The tool started without a shell, so that no path is ever split; solving the
// whole set takes a while on a slow machine.
Result Tuko_map(std::vector<std::string> arguments, const Temp_dir& dir) {
    arguments.insert(arguments.begin(), TUKO_MAP);
    Run_options options;
    options.timeout_seconds = 120;
    const Run_result r = Run_program(arguments, dir / ".", options);
    return {r.code, r.out, r.err};
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Recorded {
    std::string title, lurd;
    int pushes = 0, moves = 0;
};

std::vector<Recorded> Recorded_levels() {
    std::vector<Recorded> levels;
    for (const auto& level : Read_text(Bytes(TUKO_DEFAULT_XSB)).levels) {
        Recorded r{level.title, ""};
        // The prefix is 10 characters long, so substr(10) leaves the bare moves. If several notes
        // match, the last one wins; if none does, lurd stays empty and the solution test stops
        // there.
        for (const auto& note : level.notes)
            if (note.rfind("solution: ", 0) == 0) r.lurd = note.substr(10);
        r.moves = static_cast<int>(r.lurd.size());
        // Capital letters are pushes and small ones plain steps: RdrUR counts 5 moves and 3
        // pushes.
        r.pushes = static_cast<int>(std::count_if(r.lurd.begin(), r.lurd.end(), ::isupper));
        levels.push_back(r);
    }
    return levels;
}

int Boxes_of(const Text_level& level) {
    return static_cast<int>(std::count_if(level.records.begin(), level.records.end(), Holds_box));
}

TEST(Default_set, TheBuildShipsTheTextSetImported) {
    Temp_dir dir;
    ASSERT_EQ(Tuko_map({"import", "-o", dir / "again.mp", TUKO_DEFAULT_XSB}, dir).code, 0);
    EXPECT_EQ(Bytes(dir / "again.mp"), Bytes(TUKO_DEFAULT_MAP));
}

TEST(Default_set, GrowsFromAFirstPushToALongLastLevel) {
    const auto levels = Recorded_levels();
    ASSERT_EQ(levels.size(), 48u);
    EXPECT_LE(levels.front().pushes, 5);
    EXPECT_GE(levels.back().pushes, 110);
    EXPECT_GE(levels.back().moves, 300);
    // The levels after the fourth ten go on past 100 pushes, up to the last, the longest.
    for (std::size_t i = 44; i < levels.size(); ++i)
        EXPECT_GE(levels[i].pushes, 100) << "level " << i + 1;
    for (const Recorded& r : levels) EXPECT_LE(r.pushes, levels.back().pushes) << r.title;
    for (std::size_t i = 1; i < levels.size(); ++i)
        if (i % 10 != 0) {
            EXPECT_GE(levels[i].pushes, levels[i - 1].pushes) << "level " << i + 1;
        }

    Temp_dir dir;
    const Result info = Tuko_map({"info", TUKO_DEFAULT_MAP}, dir);
    EXPECT_NE(info.out.find("levels " + std::to_string(levels.size()) + "\n"), std::string::npos);
    for (std::size_t n = 1; n <= levels.size(); ++n) {
        const std::string line = "level " + std::to_string(n) + ": ";
        const auto at = info.out.find(line);
        ASSERT_NE(at, std::string::npos);
        const std::string rest = info.out.substr(at, info.out.find('\n', at) - at);
        EXPECT_NE(rest.find("start squares 1"), std::string::npos) << rest;
        EXPECT_EQ(rest.find("outside the table"), std::string::npos) << rest;
    }
}

// Each title reads "N Name (B boxes, P pushes, M moves)": its number, its
// boxes and the pushes and moves of its recorded solution, so that the title
// the game shows is the level's own and not a stray line above its rows.
TEST(Default_set, EveryTitleNamesItsLevelBoxesPushesAndMoves) {
    const auto levels = Recorded_levels();
    const auto records = Read_text(Bytes(TUKO_DEFAULT_XSB)).levels;
    const std::regex form(R"(^(\d+) [^(]+ \((\d+) box(es)?, (\d+) pushes, (\d+) moves\)$)");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(levels[i].title, m, form))
            << "level " << i + 1 << ": " << levels[i].title;
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i + 1)) << levels[i].title;
        EXPECT_EQ(std::stoi(m[2]), Boxes_of(records[i])) << levels[i].title;
        EXPECT_EQ(std::stoi(m[4]), levels[i].pushes) << levels[i].title;
        EXPECT_EQ(std::stoi(m[5]), levels[i].moves) << levels[i].title;
    }
}

TEST(Default_set, EveryRecordedSolutionCompletesItsLevelAndIsOptimal) {
    const auto levels = Recorded_levels();
    Temp_dir dir;
    // The whole file solved at once, a line per level.
    const Result solve = Tuko_map({"solve", TUKO_DEFAULT_MAP}, dir);
    EXPECT_EQ(solve.code, 0) << solve.out << solve.err;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const Recorded& r = levels[i];
        ASSERT_FALSE(r.lurd.empty()) << "level " << n << " has no solution";

        const Result play = Tuko_map({"play", TUKO_DEFAULT_MAP, n, r.lurd}, dir);
        EXPECT_EQ(play.code, 0) << "level " << n;
        EXPECT_NE(play.out.find("completed at move " + std::to_string(r.moves) + "\n"),
                  std::string::npos)
            << "level " << n << "\n"
            << play.out;

        EXPECT_NE(solve.out.find("level " + n + ": pushes " + std::to_string(r.pushes) + " moves " +
                                 std::to_string(r.moves) + " "),
                  std::string::npos)
            << "level " << n << "\n"
            << solve.out;
    }
}

}  // namespace
}  // namespace tuko::testing
