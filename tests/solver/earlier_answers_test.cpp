// The solver against the answers of the plain breadth-first solver it
// replaced, kept in a table of random 7 x 6 boards: the same fewest pushes
// and moves, the same proofs that there is none, and every solution replays.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "solver/replay.h"
#include "solver/search_plan.h"
#include "solver/solver.h"
#include "tests/solver/search_plan_printer.h"

namespace tuko::solver {
namespace {

struct Earlier_answer {
    std::string title;
    Level level;
    bool solved = false;
    int pushes = 0, moves = 0;
};

// Each entry: "; seed N: pushes P moves M" or "; seed N: no solution", then
// the eight rows of the board.
std::vector<Earlier_answer> Read_answers() {
    std::ifstream in(TUKO_EARLIER_ANSWERS);
    std::vector<Earlier_answer> answers;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("; seed ", 0) != 0) continue;
        Earlier_answer a;
        a.title = line;
        a.solved =
            std::sscanf(line.c_str(), "; seed %*u: pushes %d moves %d", &a.pushes, &a.moves) == 2;
        std::vector<std::string> rows(Board_rows);
        for (auto& row : rows) std::getline(in, row);
        const auto level = Level_from_rows(rows);
        EXPECT_TRUE(level.has_value()) << line;
        if (level) a.level = *level;
        answers.push_back(a);
    }
    return answers;
}

class Earlier_answers : public ::testing::TestWithParam<Search_plan> {};

TEST_P(Earlier_answers, SameOptimaAndSameProofs) {
    const std::vector<Earlier_answer> answers = Read_answers();
    ASSERT_EQ(answers.size(), 400u);
    int solved = 0;
    for (const Earlier_answer& a : answers) {
        SCOPED_TRACE(a.title);
        const Solution s = Solve(a.level, {}, GetParam());
        ASSERT_EQ(s.solved, a.solved);
        EXPECT_EQ(s.verdict, a.solved ? Verdict::Solved : Verdict::No_solution);
        if (!a.solved) continue;
        ++solved;
        EXPECT_EQ(s.pushes, a.pushes);
        EXPECT_EQ(s.moves, a.moves);
        const Replay_result r = Replay(a.level, s.lurd);
        EXPECT_EQ(r.faulty_at, 0) << s.lurd;
        EXPECT_EQ(r.completed_at, static_cast<int>(s.lurd.size())) << s.lurd;
    }
    EXPECT_EQ(solved, 200);
}

// The usual plan, the bound from the start, rising bounds alone, and the
// bound from the start with every layer expanded on three threads.
INSTANTIATE_TEST_SUITE_P(Plans, Earlier_answers,
                         ::testing::Values(Search_plan{}, Search_plan{0, 2000, 256},
                                           Search_plan{0, 0, ~std::uint64_t{0}},
                                           Search_plan{0, 2000, 256, 3, 0}));

}  // namespace
}  // namespace tuko::solver
