// The replay is what the other tests trust to confirm solutions, so it gets
// its own cases: completion, stopping there, and every kind of faulty move.

#include "solver/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/level_text.h"

namespace tuko::solver {
namespace {

// Both results count moves from 1, with 0 for "did not happen": in the corridor "rr" is faulty at
// 2, because its second move pushes the box but is written in lower case.
struct Replay_case {
    const char* name;
    std::vector<std::string> rows;
    const char* lurd;
    int completed_at;
    int faulty_at;
};

void PrintTo(const Replay_case& c, std::ostream* os) {
    *os << c.name;
}

class Replays : public ::testing::TestWithParam<Replay_case> {};

TEST_P(Replays, CompletionAndFaults) {
    const Replay_case& c = GetParam();
    const auto level = Level_from_rows(c.rows);
    ASSERT_TRUE(level.has_value());
    const Replay_result r = Replay(*level, c.lurd);
    EXPECT_EQ(r.completed_at, c.completed_at);
    EXPECT_EQ(r.faulty_at, c.faulty_at);
}

// Its only goal is covered before the first move, which must not count as completion. R pushes the
// box off, urrd walks round it and L pushes it back, completing at move 6.
const std::vector<std::string> Off_and_back = {"######", "#    #", "#@*  #", "#    #", "######"};
const std::vector<std::string> Corridor = {"#######", "#@ $ .#", "#######"};

// The rows are copied from the two rooms above when this array is initialised, so those must stay
// defined before it. In the second case the steps after completion are legal, yet completed_at
// must stay 3.
const Replay_case Cases[] = {
    {"completes_at_last_push", Corridor, "rRR", 3, 0},
    {"stops_at_completion", Corridor, "rRRlll", 3, 0},
    {"steps_only_never_complete", Corridor, "rl", 0, 0},
    {"pushing_off_raises_the_count", Off_and_back, "R", 0, 0},
    {"pushing_back_completes", Off_and_back, "RurrdL", 6, 0},
    {"push_written_as_step", Corridor, "rr", 0, 2},
    {"step_written_as_push", Corridor, "R", 0, 1},
    {"walking_into_a_wall", Corridor, "u", 0, 1},
    {"box_against_a_wall", {"#####", "#@$#", "#####"}, "R", 0, 1},
    {"box_against_a_box", {"######", "#@$$.#", "######"}, "R", 0, 1},
    {"not_a_direction", Corridor, "rx", 0, 2},
    {"no_goal_completes_at_first_push", {"######", "#@$  #", "######"}, "R", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Replay, Replays, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::solver
