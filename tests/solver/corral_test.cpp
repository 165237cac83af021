// Corrals: positions a corral leaves dead, checked against the plain search
// from the rules, and the quick search that proves levels lost, whose
// answers must agree with that search's on small open rooms full of corrals.

#include "solver/corral.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/budget.h"
#include "solver/level_text.h"
#include "solver/lost_search.h"
#include "solver/lower_bound.h"
#include "tests/solver/reference_search.h"

namespace tuko::solver {
namespace {

constexpr std::size_t Most_states = 2000000;

bool Lost_at_start(const Level& level) {
    const Puzzle puzzle = Make_puzzle(level);
    const Mask region = Flood(puzzle.floor & ~puzzle.boxes, puzzle.player);
    return Corral_lost(puzzle, puzzle.boxes, region, Count(puzzle.boxes) - Count(puzzle.goals));
}

struct Corral_case {
    const char* name;
    std::vector<std::string> rows;
    bool lost;
};

void PrintTo(const Corral_case& c, std::ostream* os) {
    *os << c.name;
}

class Corral_of : public ::testing::TestWithParam<Corral_case> {};

TEST_P(Corral_of, LeavesThePositionDeadOnlyWhereNothingSolvesIt) {
    const Corral_case& c = GetParam();
    const auto level = Level_from_rows(c.rows);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(Lost_at_start(*level), c.lost);
    bool too_big = false;
    const bool solved = testing::State_search(*level, Most_states, too_big).solved;
    ASSERT_FALSE(too_big);
    if (c.lost) {
        EXPECT_FALSE(solved);
    }
}

const Corral_case Corral_cases[] = {
    // The corner behind the two boxes: each could leave its wall's row only
    // by a push from the corner, and a push into the corner loses the box.
    {"two_boxes_shut_off_a_corner", {"#######", "#    .#", "#@   $#", "#.  $ #", "#######"}, true},
    // The same corner holding a goal: the lower box can be pushed onto it.
    {"a_goal_in_the_shut_off_corner",
     {"#######", "#    .#", "#@   $#", "#   $.#", "#######"},
     false},
    {"a_push_into_the_corral_serves_it", {"######", "#@ $.#", "######"}, false},
    // A box of the corral's wall could first be pushed away from it, from a
    // square the player reaches only later: nothing is concluded.
    {"a_box_may_first_be_pushed_along_the_corral",
     {"#######", "#@ $ .#", "#  $  #", "#  $. #", "#  . ##", "#######"},
     false},
    // A goal that the boxes beside it could be pushed onto only from a wall.
    {"a_goal_walled_in_for_good", {"#####", "##$.#", "#@ $#", "#####"}, true},
};

INSTANTIATE_TEST_SUITE_P(Corral, Corral_of, ::testing::ValuesIn(Corral_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rooms of 5 x 4 with few walls, as many goals as boxes or (one seed in
// three) a box spare: corrals abound.
Level Random_room(std::uint32_t seed) {
    std::mt19937 rng(seed);
    Level level{};
    for (auto& column : level.cells)
        for (auto& cell : column) cell = Wall;
    const int width = 5, height = 4;
    std::vector<std::pair<int, int>> free;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            if (rng() % 10 == 0) continue;
            level.cells[x][y] = Floor;
            free.push_back({x, y});
        }
    std::shuffle(free.begin(), free.end(), rng);
    const int boxes = 2 + static_cast<int>(rng() % 2);
    std::size_t next = 0;
    const int goals = seed % 3 == 0 ? boxes - 1 : boxes;
    for (int i = 0; i < goals; ++i) level.cells[free[next].first][free[next++].second] = Goal;
    for (int i = 0; i < boxes; ++i) {
        auto& cell = level.cells[free[next].first][free[next].second];
        cell = cell == Goal ? Box_on_goal : Box;
        ++next;
    }
    std::tie(level.player_x, level.player_y) = free[next];
    return level;
}

TEST(Lost_search, AgreesWithThePlainSearchOnRoomsFullOfCorrals) {
    int lost = 0, solvable = 0, dead_at_start = 0;
    for (std::uint32_t seed = 1; seed <= 6000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Level level = Random_room(seed);
        bool too_big = false;
        const bool solved = testing::State_search(level, Most_states, too_big).solved;
        ASSERT_FALSE(too_big);
        if (Lost_at_start(level)) {
            EXPECT_FALSE(solved);
            ++dead_at_start;
        }
        const Puzzle puzzle = Make_puzzle(level);
        if ((puzzle.goals & ~puzzle.boxes) == 0) continue;  // complete before a push
        Lower_bound lower_bound(puzzle);
        Budget budget({});
        const Lost_answer answer = Search_lost(puzzle, lower_bound, budget, ~std::uint64_t{0});
        ASSERT_NE(answer.verdict, Lost_verdict::Unknown);
        EXPECT_EQ(answer.verdict == Lost_verdict::Solvable, solved);
        ++(solved ? solvable : lost);
    }
    // Each answer must be common, or the comparison proves little.
    EXPECT_GT(lost, 2000);
    EXPECT_GT(solvable, 400);
    EXPECT_GT(dead_at_start, 500);
}

}  // namespace
}  // namespace tuko::solver
