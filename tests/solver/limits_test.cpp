// A search stops at its limits with a verdict that says why, never with a
// claim that the level has no solution; the generator stops with it.

#include <gtest/gtest.h>

#include <atomic>

#include "solver/generator.h"
#include "solver/level_text.h"
#include "solver/replay.h"
#include "solver/solver.h"

namespace tuko::solver {
namespace {

// An open room where the search has thousands of positions to look at.
Level Open_room() {
    const auto level = Level_from_rows({"#########", "#.  .  .#", "# $ $ $ #", "#   @   #",
                                        "# $ $ $ #", "#.  .  .#", "#       #", "#########"});
    // An ASSERT macro returns without a value and so cannot stand in a function that returns a
    // Level.
    EXPECT_TRUE(level.has_value());
    return *level;
}

TEST(Limits, NoLimitSolves) {
    const Solution s = Solve(Open_room());
    EXPECT_EQ(s.verdict, Verdict::Solved);
    EXPECT_EQ(s.stopped_by, Stopped_by::Nothing);
    EXPECT_TRUE(s.solved);
    EXPECT_GT(s.expanded, 64u) << "the level must be big enough for the checks below";
}

struct Limit_case {
    const char* name;
    double max_seconds;
    std::size_t max_memory_bytes;
    bool cancel;
    Verdict want;
    Stopped_by limit;
};

void PrintTo(const Limit_case& c, std::ostream* os) {
    *os << c.name;
}

class Limited : public ::testing::TestWithParam<Limit_case> {};

TEST_P(Limited, StopsWithTheVerdictOfTheLimit) {
    const Limit_case& c = GetParam();
    const std::atomic<bool> cancel{c.cancel};
    const Solution s = Solve(Open_room(), {c.max_seconds, c.max_memory_bytes, &cancel});
    EXPECT_EQ(s.verdict, c.want);
    EXPECT_EQ(s.stopped_by, c.limit);
    EXPECT_FALSE(s.solved);
    EXPECT_TRUE(s.lurd.empty());
    if (c.max_memory_bytes != 0) {
        EXPECT_LE(s.peak_bytes, c.max_memory_bytes);
    }
}

const Limit_case Limit_cases[] = {
    {"cancelled", 0, 0, true, Verdict::Cancelled, Stopped_by::Cancel},
    {"out_of_time", 1e-9, 0, false, Verdict::Gave_up, Stopped_by::Time},
    {"out_of_memory", 0, 1 << 16, false, Verdict::Gave_up, Stopped_by::Memory},
    // The first limit reached is the one named; a second one not reached changes nothing.
    {"out_of_memory_with_time_to_spare", 600, 1 << 16, false, Verdict::Gave_up, Stopped_by::Memory},
    {"out_of_time_with_memory_to_spare", 1e-9, std::size_t{1} << 30, false, Verdict::Gave_up,
     Stopped_by::Time},
};

INSTANTIATE_TEST_SUITE_P(Limits, Limited, ::testing::ValuesIn(Limit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// stopped starts out false and must be set by the call; with 100000 attempts, a generator that
// missed the flag would run on for long.
TEST(Limits, GeneratorStopsWhenCancelled) {
    Generate_options o;
    o.boxes = 3;
    o.attempts = 100000;
    const std::atomic<bool> cancel{true};
    bool stopped = false;
    const auto g = Generate(o, {0, 0, &cancel}, stopped);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(g.has_value()) << "cancelled before the first attempt";
}

TEST(Limits, GeneratorSideBySideStopsWhenCancelledOrOutOfTime) {
    Generate_options o;
    o.boxes = 4;
    o.attempts = 100000;
    o.climb_steps = 100000;
    o.threads = 3;
    const std::atomic<bool> cancel{true};
    bool stopped = false;
    EXPECT_FALSE(Generate(o, {0, 0, &cancel}, stopped).has_value());
    EXPECT_TRUE(stopped);
    stopped = false;
    Generate(o, {0.2, 0, nullptr}, stopped);
    EXPECT_TRUE(stopped);
}

// One climb far longer than the time allowed, on one thread and side by
// side: the limit stops it mid-climb, and the level of the farthest room it
// had met is kept, solved, not lost with the climb.
TEST(Limits, GeneratorStoppedMidClimbKeepsTheFarthestLevelSoFar) {
    for (int threads : {1, 2}) {
        Generate_options o;
        o.seed = 4;
        o.boxes = 4;
        o.attempts = 1;
        o.climb_steps = 10000000;
        o.threads = threads;
        bool stopped = false;
        const auto g = Generate(o, {1.5, 0, nullptr}, stopped);
        EXPECT_TRUE(stopped) << threads;
        ASSERT_TRUE(g.has_value()) << threads;
        EXPECT_EQ(Replay(g->level, g->solution.lurd).completed_at,
                  static_cast<int>(g->solution.lurd.size()))
            << threads;
        EXPECT_GE(g->solution.pushes, 10) << threads;
    }
}

TEST(Limits, GeneratorWithinGenerousLimitsIsTheSameAsWithout) {
    Generate_options o;
    o.seed = 3;
    o.boxes = 2;
    o.attempts = 4;
    // Starts out true so that the check below proves that Generate clears it.
    bool stopped = true;
    const auto limited = Generate(o, {600, 1u << 30, nullptr}, stopped);
    const auto free = Generate(o);
    EXPECT_FALSE(stopped);
    ASSERT_TRUE(limited && free);
    EXPECT_EQ(limited->solution.lurd, free->solution.lurd);
    EXPECT_EQ(Level_rows(limited->level), Level_rows(free->level));
}

}  // namespace
}  // namespace tuko::solver
