// A set of levels solved side by side gives each level its own answer, in
// the set's order, and the threads together keep to the memory limit; the
// threads started by default are as many as the cores the process may use.

#include "solver/solve_set.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <string>
#include <vector>

#include "solver/cores.h"
#include "solver/level_text.h"

namespace tuko::solver {
namespace {

Level Rows(const std::vector<std::string>& rows) {
    const auto level = Level_from_rows(rows);
    EXPECT_TRUE(level.has_value());
    return level.value_or(Level{});
}

// An open room where the search holds some memory.
Level Open_room() {
    return Rows({"#########", "#.  .  .#", "# $ $ $ #", "#   @   #", "# $ $ $ #", "#.  .  .#",
                 "#       #", "#########"});
}

std::vector<Level> Mixed_set() {
    return {
        Rows({"#####", "#@$.#", "#####"}),                   // one push
        Rows({"#####", "#.@$#", "#####"}),                   // the box in a corner
        Rows({"#######", "#@ $ .#", "# $  .#", "#######"}),  // two boxes
        Open_room(),
        Rows({"######", "#@$ .#", "######"}),
    };
}

TEST(Solve_set, EachLevelHasItsOwnAnswerInOrder) {
    const std::vector<Level> levels = Mixed_set();
    for (const int threads : {1, 3, 8}) {
        const std::vector<Solution> side_by_side = Solve_set(levels, {}, threads);
        ASSERT_EQ(side_by_side.size(), levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Solution alone = Solve(levels[i]);
            EXPECT_EQ(side_by_side[i].verdict, alone.verdict) << "level " << i << ", " << threads;
            EXPECT_EQ(side_by_side[i].lurd, alone.lurd) << "level " << i << ", " << threads;
            EXPECT_EQ(side_by_side[i].moves, alone.moves) << "level " << i << ", " << threads;
        }
    }
    EXPECT_TRUE(Solve_set({}, {}, 4).empty());
}

// Side by side the threads share the memory: a level that needs more than
// its share is solved again alone, with all of it; one that needs more than
// all of it gives up.
TEST(Solve_set, ALevelBeyondItsShareOfTheMemoryIsSolvedAlone) {
    const Solution alone = Solve(Open_room());
    ASSERT_TRUE(alone.solved);
    Limits limits;
    limits.max_memory_bytes = alone.peak_bytes * 3 / 2;  // room for one, not for two
    ASSERT_TRUE(Solve(Open_room(), limits).solved);
    ASSERT_EQ(Solve(Open_room(), Each_level_limits(limits, 2)).stopped_by, Stopped_by::Memory);
    for (const Solution& s : Solve_set({Open_room(), Open_room()}, limits, 2)) {
        EXPECT_TRUE(s.solved);
        EXPECT_EQ(s.lurd, alone.lurd);
    }
    limits.max_memory_bytes = alone.peak_bytes / 2;
    for (const Solution& s : Solve_set({Open_room(), Open_room()}, limits, 2))
        EXPECT_EQ(s.stopped_by, Stopped_by::Memory);
}

// The threads started by default are those of the cores the process may
// run on, as taskset or a container allows, not every core of the machine.
TEST(Cores_available, AreThoseTheProcessMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(Cores_available(), CPU_COUNT(&before));
    if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "one core only: nothing to narrow";
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int narrowed = Cores_available();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(narrowed, 1);
}

}  // namespace
}  // namespace tuko::solver
