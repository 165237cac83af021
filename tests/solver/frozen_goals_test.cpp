// The dead test of frozen boxes as walls: a box frozen in the corner of a
// row of goals shuts the row, a way in from the side keeps it open; and on
// random rooms no position it calls dead can be solved.

#include "solver/frozen_goals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "tests/solver/random_room.h"
#include "tests/solver/reference_search.h"

namespace tuko::solver {
namespace {

struct Frozen_case {
    const char* name;
    std::vector<std::string> rows;
    int box_x, box_y, direction;  // a push that leaves the frozen box and the row alone
    bool matchable;
};

void PrintTo(const Frozen_case& c, std::ostream* os) {
    *os << c.name;
}

class Frozen_goals_of : public ::testing::TestWithParam<Frozen_case> {};

TEST_P(Frozen_goals_of, SeesWhetherTheFrozenBoxShutsGoalsOff) {
    const Frozen_case& c = GetParam();
    const auto level = Level_from_rows(c.rows);
    ASSERT_TRUE(level.has_value());
    const Puzzle puzzle = Make_puzzle(*level);
    Frozen_goals test(puzzle, 0);
    ASSERT_TRUE(test.Prepare(puzzle.boxes));
    const int from = Square_of(c.box_x, c.box_y);
    EXPECT_EQ(test.Matchable_after(from, from + Offset[c.direction]), c.matchable);
}

// The box on the goal in the bottom left corner is frozen. The goals above
// it take boxes pushed up from below it, unless a way in from the side is open.
const Frozen_case Frozen_cases[] = {
    {"the_corner_box_shuts_the_row",
     {"#######", "#.#   #", "#.# $ #", "#.# $ #", "#  $  #", "#*   @#", "#######"},
     3,
     4,
     1,
     false},
    {"a_way_in_from_the_side",
     {"#######", "#.#   #", "#.# $ #", "#.  $ #", "#  $  #", "#*   @#", "#######"},
     3,
     4,
     1,
     true},
};

INSTANTIATE_TEST_SUITE_P(Deadlock, Frozen_goals_of, ::testing::ValuesIn(Frozen_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random rooms of 5 x 4 squares with goals in corners and boxes beside
// them: every push the test calls dead leaves a position without solution.
TEST(Frozen_goals, CallsNoSolvablePositionDead) {
    int dead = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::pair<int, int>> floor;
        Level room = testing::Walled_room(rng, 6, floor);
        if (floor.size() < 8) continue;
        std::shuffle(floor.begin(), floor.end(), rng);
        for (int i = 0; i < 3; ++i) room.cells[floor[i].first][floor[i].second] = Goal;
        for (int i = 2; i < 5; ++i)
            room.cells[floor[i].first][floor[i].second] = i == 2 ? Box_on_goal : Box;
        std::tie(room.player_x, room.player_y) = floor[5];
        const Puzzle puzzle = Make_puzzle(room);
        Frozen_goals test(puzzle, 0);
        if (!test.Prepare(puzzle.boxes)) continue;
        for (Mask rest = puzzle.boxes; rest != 0; rest &= rest - 1) {
            const int from = Lowest(rest);
            for (int d = 0; d < Direction_count; ++d) {
                const int to = from + Offset[d], behind = from - Offset[d];
                const Mask free = puzzle.floor & ~puzzle.boxes;
                if (!Has(free, to) || !Has(free, behind) || test.Matchable_after(from, to))
                    continue;
                Level child = room;
                auto& old_cell = child.cells[Column_of(from)][Row_of(from)];
                old_cell = old_cell == Box_on_goal ? Goal : Floor;
                auto& new_cell = child.cells[Column_of(to)][Row_of(to)];
                new_cell = new_cell == Goal ? Box_on_goal : Box;
                child.player_x = Column_of(from);
                child.player_y = Row_of(from);
                bool too_big = false;
                EXPECT_FALSE(testing::State_search(child, 200000, too_big).solved)
                    << "seed " << seed << " push from " << from << " to " << to;
                ++dead;
            }
        }
    }
    EXPECT_GT(dead, 20);
}

}  // namespace
}  // namespace tuko::solver
