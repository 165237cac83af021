// A set of levels solved side by side gives each level its own answer, in
// the set's order, and the levels together keep to the memory limit; the
// threads started by default are as many as the cores the process may use.

#include "solver/solve_set.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <string>
#include <vector>

#include "solver/budget.h"
#include "solver/cores.h"
#include "solver/level_text.h"
#include "solver/search_plan.h"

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
    for (const int threads : {1, 3, 8, 16}) {  // 16: three threads for each level
        const std::vector<Solution> side_by_side = Solve_set(levels, {}, threads);
        ASSERT_EQ(side_by_side.size(), levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Solution alone = Solve(levels[i]);
            EXPECT_EQ(side_by_side[i].verdict, alone.verdict) << "level " << i << ", " << threads;
            EXPECT_EQ(side_by_side[i].lurd, alone.lurd) << "level " << i << ", " << threads;
            EXPECT_EQ(side_by_side[i].moves, alone.moves) << "level " << i << ", " << threads;
            EXPECT_EQ(side_by_side[i].expanded, alone.expanded) << "level " << i << ", " << threads;
        }
    }
    EXPECT_TRUE(Solve_set({}, {}, 4).empty());
}

// Side by side the levels share the memory: one may take what the others
// leave unused, and a level that found it taken is solved again alone, with
// all of it; one that needs more than all of it gives up.
TEST(Solve_set, TheLevelsShareTheMemoryLimit) {
    const Solution alone = Solve(Open_room());
    ASSERT_TRUE(alone.solved);
    Limits limits;
    limits.max_memory_bytes = alone.peak_bytes * 3 / 2;  // room for one, not for two
    ASSERT_TRUE(Solve(Open_room(), limits).solved);
    for (const Solution& s : Solve_set({Open_room(), Open_room()}, limits, 2)) {
        EXPECT_TRUE(s.solved);
        EXPECT_EQ(s.lurd, alone.lurd);
    }
    // The room beside small levels has nearly all of the memory, far more
    // than an even share of it, at the first try.
    const std::vector<Level> mixed = Mixed_set();
    for (const Solution& s : Solve_side_by_side(mixed, limits, static_cast<int>(mixed.size())))
        EXPECT_EQ(s.stopped_by, Stopped_by::Nothing);
    EXPECT_EQ(Solve_side_by_side({Open_room(), Open_room()}, {}, 2)[1].lurd, alone.lurd);
    limits.max_memory_bytes = alone.peak_bytes / 2;
    for (const Solution& s : Solve_set({Open_room(), Open_room()}, limits, 2))
        EXPECT_EQ(s.stopped_by, Stopped_by::Memory);
}

// A large layer of a level in a file borrows the threads that have no level
// left: however many are free, the answer and the positions are those of one
// thread, and every thread borrowed is handed back, after a search that was
// stopped by the memory limit too.
TEST(Solve_set, LayersBorrowFreeThreadsAndHandThemBack) {
    const Solution alone = Solve(Open_room());
    ASSERT_TRUE(alone.solved);
    Limits tight;
    tight.max_memory_bytes = alone.peak_bytes / 2;
    for (const int free : {0, 1, 2, 7}) {
        std::atomic<int> free_threads{free};
        Search_plan plan;
        plan.threads = 4;
        plan.parallel_from = 0;
        plan.free_threads = &free_threads;
        const Solution s = Solve(Open_room(), {}, plan);
        EXPECT_EQ(s.lurd, alone.lurd) << free << " free";
        EXPECT_EQ(s.expanded, alone.expanded) << free << " free";
        EXPECT_EQ(free_threads.load(), free);
        EXPECT_EQ(Solve(Open_room(), tight, plan).stopped_by, Stopped_by::Memory);
        EXPECT_EQ(free_threads.load(), free) << "after the memory ran out";
    }
}

// Budgets that share a limit: what one holds the others may not take, and
// what it lets go of, or leaves when it ends, they may.
TEST(Budget, SharedLimitLendsWhatIsUnused) {
    std::atomic<std::size_t> held{0};
    Limits limits;
    limits.max_memory_bytes = 100;
    limits.shared_bytes = &held;
    Budget big(limits);
    {
        Budget small(limits);
        ASSERT_TRUE(small.May_hold(30));
        EXPECT_TRUE(big.May_hold(70));
        EXPECT_EQ(held.load(), 100u);
        ASSERT_TRUE(small.May_hold(10));  // it lets go of 20
        EXPECT_TRUE(big.May_hold(90));
        EXPECT_FALSE(small.May_hold(11));
        EXPECT_EQ(small.Limit_reached(), Stopped_by::Memory);
        EXPECT_EQ(held.load(), 100u);  // the refused bytes were never counted
    }
    EXPECT_EQ(held.load(), 90u);
    EXPECT_TRUE(big.May_hold(100));
    EXPECT_FALSE(big.Stopped());
    EXPECT_FALSE(big.May_hold(101));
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
