// Long levels whose lower bound is weak, far below their optimum (14 for
// 108 pushes): the rising bounds give way to the pushes of a solution that
// a narrow search finds, a bound that still lets in every position of an
// optimal solution. The solver must still give the fewest pushes, then the
// fewest moves, on one thread and on several, in a solution that replays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/level_text.h"
#include "solver/replay.h"
#include "solver/search_plan.h"
#include "solver/solver.h"

namespace tuko::solver {
namespace {

struct Long_level {
    const char* name;
    std::vector<std::string> rows;
    int pushes, moves;  // the optimum
};

void PrintTo(const Long_level& c, std::ostream* out) {
    *out << c.name;
}

const Long_level Long_level_cases[] = {
    {"TenBoxes108Pushes",
     {"#########", "#. $ .*@#", "###  #$$#", "#   . $ #", "#$ *$## #", "#.$$.  .#", "#. .  # #",
      "#########"},
     108,
     396},
    {"ElevenBoxes106Pushes",
     {"#########", "#*.$ .*@#", "###  #$$#", "#   . $ #", "#$ *$## #", "#.$*   .#", "#. .  ###",
      "#########"},
     106,
     396},
    {"ElevenBoxes101Pushes",
     {"#########", "#.$ *.. #", "##   $..#", "#.$ #$*.#", "##$    $#", "# $ #$*.#", "#   #@ ##",
      "#########"},
     101,
     326},
    {"FrozenOnGoals53Pushes",
     {"#########", "#.  #  .#", "# $ $...#", "##  ###@#", "##$$  $ #", "##     ##", "#####  ##",
      "#########"},
     53,
     180},
};

class Long_levels : public ::testing::TestWithParam<Long_level> {};

TEST_P(Long_levels, FewestPushesThenMovesOnAnyNumberOfThreads) {
    const auto level = Level_from_rows(GetParam().rows);
    ASSERT_TRUE(level.has_value());
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        const Solution s = Solve(*level, {}, threads);
        ASSERT_TRUE(s.solved);
        EXPECT_EQ(s.pushes, GetParam().pushes);
        EXPECT_EQ(s.moves, GetParam().moves);
        const Replay_result r = Replay(*level, s.lurd);
        EXPECT_EQ(r.faulty_at, 0) << s.lurd;
        EXPECT_EQ(r.completed_at, static_cast<int>(s.lurd.size())) << s.lurd;
    }
}

// The threads share out the groups of a layer as each is free, so which
// thread expands which position differs from run to run; what a thread
// keeps of its own (the frozen boxes' tests it has made, the assignment it
// mends) must not change what the search does. A packed room where boxes
// freeze on goals, beside the long levels.
TEST_P(Long_levels, TheSamePositionsOnAnyNumberOfThreads) {
    const auto level = Level_from_rows(GetParam().rows);
    ASSERT_TRUE(level.has_value());
    const Solution alone = Solve(*level, {}, 1);
    ASSERT_TRUE(alone.solved);
    for (const int threads : {2, 5}) {
        Search_plan plan;
        plan.threads = threads;
        plan.parallel_from = 0;
        for (int run = 0; run < 2; ++run) {
            const Solution s = Solve(*level, {}, plan);
            EXPECT_EQ(s.expanded, alone.expanded) << threads << " threads, run " << run;
            EXPECT_EQ(s.lurd, alone.lurd) << threads << " threads, run " << run;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Weak_bound, Long_levels, ::testing::ValuesIn(Long_level_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::solver
