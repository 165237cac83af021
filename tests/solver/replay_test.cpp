// The replay is what the other tests trust to confirm solutions, so it gets
// its own cases: completion, stopping there, and every kind of faulty move.

#include "solver/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/level_text.h"

namespace tuko::solver {
namespace {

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

const std::vector<std::string> kOffAndBack = {"######", "#    #", "#@*  #", "#    #", "######"};
const std::vector<std::string> kCorridor = {"#######", "#@ $ .#", "#######"};

const Replay_case kCases[] = {
    {"completes_at_last_push", kCorridor, "rRR", 3, 0},
    {"stops_at_completion", kCorridor, "rRRlll", 3, 0},
    {"steps_only_never_complete", kCorridor, "rl", 0, 0},
    {"pushing_off_raises_the_count", kOffAndBack, "R", 0, 0},
    {"pushing_back_completes", kOffAndBack, "RurrdL", 6, 0},
    {"push_written_as_step", kCorridor, "rr", 0, 2},
    {"step_written_as_push", kCorridor, "R", 0, 1},
    {"walking_into_a_wall", kCorridor, "u", 0, 1},
    {"box_against_a_wall", {"#####", "#@$#", "#####"}, "R", 0, 1},
    {"box_against_a_box", {"######", "#@$$.#", "######"}, "R", 0, 1},
    {"not_a_direction", kCorridor, "rx", 0, 2},
    {"no_goal_completes_at_first_push", {"######", "#@$  #", "######"}, "R", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Replay, Replays, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::solver
