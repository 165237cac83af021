// Levels with answers worked out by hand, chosen around the completion rule:
// the level is complete right after a push that leaves no goal uncovered.

#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "solver/replay.h"
#include "tests/solver/reference_search.h"

namespace tuko::solver {
namespace {

struct Odd_cell {
    int x, y;
    std::int32_t code;
};

struct Known_case {
    const char* name;
    std::vector<std::string> rows;
    bool solvable;
    int pushes;
    int moves;
    std::vector<Odd_cell> odd = {};  // codes that have no text character
};

void PrintTo(const Known_case& c, std::ostream* os) {
    *os << c.name;
}

Level Make(const Known_case& c) {
    auto level = Level_from_rows(c.rows);
    EXPECT_TRUE(level.has_value());
    for (const Odd_cell& o : c.odd) level->cells[o.x][o.y] = o.code;
    return *level;
}

class Known_levels : public ::testing::TestWithParam<Known_case> {};

TEST_P(Known_levels, OptimalCountsAndTheSolutionReplays) {
    const Known_case& c = GetParam();
    const Level level = Make(c);
    const Solution s = Solve(level);
    ASSERT_EQ(s.solved, c.solvable);
    if (!c.solvable) return;
    EXPECT_EQ(s.pushes, c.pushes);
    EXPECT_EQ(s.moves, c.moves);
    EXPECT_EQ(static_cast<int>(s.lurd.size()), s.moves);
    EXPECT_EQ(std::count_if(s.lurd.begin(), s.lurd.end(), [](char ch) { return std::isupper(ch); }),
              s.pushes);
    const Replay_result r = Replay(level, s.lurd);
    EXPECT_EQ(r.faulty_at, 0) << s.lurd;
    EXPECT_EQ(r.completed_at, static_cast<int>(s.lurd.size())) << s.lurd;
}

// The hand-worked numbers must also be what a plain exhaustive search finds.
TEST_P(Known_levels, ReferenceSearchAgrees) {
    const Known_case& c = GetParam();
    const testing::Reference_answer a = testing::Reference_solve(Make(c));
    ASSERT_EQ(a.solved, c.solvable);
    if (!c.solvable) return;
    EXPECT_EQ(a.pushes, c.pushes);
    EXPECT_EQ(a.moves, c.moves);
}

const Known_case Cases[] = {
    {"one_push", {"#####", "#@$.#", "#####"}, true, 1, 1},
    {"no_goal_completes_at_first_push", {"######", "#@ $ #", "######"}, true, 1, 2},
    {"no_goal_but_box_immovable", {"#####", "#$ @#", "#####"}, false, 0, 0},
    {"no_box", {"#####", "#@ .#", "#####"}, false, 0, 0},
    {"fewer_boxes_than_goals", {"######", "#@$..#", "######"}, false, 0, 0},
    {"box_in_corner", {"######", "#$  .#", "#  @ #", "######"}, false, 0, 0},
    {"two_boxes_frozen_against_wall",
     {"########", "#  $$ .#", "#   @ .#", "########"},
     false,
     0,
     0},
    // Every goal covered at load: pushing the box off raises the count, only
    // pushing it back completes.
    {"box_pushed_off_its_goal_and_back",
     {"######", "#    #", "#@*  #", "#    #", "######"},
     true,
     2,
     6},
    // Every goal covered at load and a spare box: the first push of the spare
    // completes; pushing the goal's box (one move) does not.
    {"covered_goals_spare_box_pushed", {"#########", "#  *@ $ #", "#########"}, true, 1, 2},
    {"covered_goal_in_corridor_pushed_off_for_good",
     {"#######", "#@* $ #", "#######"},
     false,
     0,
     0},
    {"box_pushed_across_odd_codes",
     {"########", "#@ $  .#", "########"},
     true,
     3,
     4,
     {{2, 1, 5}, {4, 1, 7}, {5, 1, -1}}},
    // Several push orders of equal pushes reach the same positions; only the
    // shortest walks between them give the fewest moves.
    {"equal_pushes_fewest_moves",
     {"#######", "# * @ #", "#   $ #", "#.    #", "#######"},
     true,
     4,
     6},
    {"equal_pushes_fewest_moves_two_goals",
     {"#######", "#  #  #", "#  $  #", "#    @#", "#..$  #", "#######"},
     true,
     5,
     12},
    // A region entered at several squares with different move counts.
    {"region_entered_at_several_squares",
     {"######", "#   .#", "# @$ #", "# $. #", "######"},
     true,
     3,
     9},
    // The same position reached in one layer from different box sets, the
    // cheaper way found later.
    {"position_reached_from_two_box_sets",
     {"#######", "# #   #", "#. $  #", "#.  $ #", "# # @##", "######"},
     true,
     7,
     15},
    {"position_reached_from_two_box_sets_three_boxes",
     {"#######", "#  #  #", "##    #", "#@ $$.#", "# $.. #", "#######"},
     true,
     4,
     9},
    // The box in the corner can never move; the other one is enough.
    {"more_boxes_than_goals", {"#######", "#$ @  #", "#  $ .#", "#######"}, true, 2, 4},
};

INSTANTIATE_TEST_SUITE_P(Solver, Known_levels, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko::solver
