// The dead squares an editor shows: the hand-marked ones of small rooms, and
// on random rooms never a square from which a lone box can still be pushed
// onto a goal.

#include "solver/deadlock.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "tests/solver/random_room.h"
#include "tests/solver/reference_search.h"

namespace tuko::solver {
namespace {

struct Dead_case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> dead;  // 'x' on each dead square, laid like the rows
};

void PrintTo(const Dead_case& c, std::ostream* os) {
    *os << c.name;
}

class Dead_squares_of : public ::testing::TestWithParam<Dead_case> {};

TEST_P(Dead_squares_of, MarksTheSquaresNoBoxCanLeave) {
    const Dead_case& c = GetParam();
    const auto level = Level_from_rows(c.rows);
    ASSERT_TRUE(level.has_value());
    const Square_map dead = Dead_squares(*level);
    for (int y = 0; y < Board_rows; ++y)
        for (int x = 0; x < Board_columns; ++x) {
            const bool want = y < static_cast<int>(c.dead.size()) &&
                              x < static_cast<int>(c.dead[y].size()) && c.dead[y][x] == 'x';
            EXPECT_EQ(dead.at[x][y], want) << "x " << x << " y " << y;
        }
}

const Dead_case Dead_cases[] = {
    {"corners_and_the_wall_without_a_goal",
     {"######", "#@   #", "# $. #", "#    #", "######"},
     {"      ", " xxxx ", " x  x ", " xxxx ", "      "}},
    {"a_goal_in_the_corner",
     {"######", "#.  @#", "# $  #", "#    #", "######"},
     {"      ", "    x ", "    x ", " xxxx ", "      "}},
    {"no_goal_no_dead_square", {"#####", "#@$ #", "#   #", "#####"}, {}},
    {"a_goal_no_box_can_be_pushed_onto",
     {"#####", "#@#.#", "# $ #", "#####"},
     {"     ", " x   ", " xxx "}},
};

INSTANTIATE_TEST_SUITE_P(Deadlock, Dead_squares_of, ::testing::ValuesIn(Dead_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// On random rooms: from a dead square a lone box reaches no goal, wherever
// the player starts.
TEST(Dead_squares, NoBoxLeavesADeadSquare) {
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        std::vector<std::pair<int, int>> floor;
        Level room = testing::Walled_room(rng, 5, floor);
        if (floor.size() < 3) continue;
        const auto [gx, gy] = floor[rng() % floor.size()];
        room.cells[gx][gy] = Goal;
        const Square_map dead = Dead_squares(room);
        for (const auto& [bx, by] : floor) {
            if (!dead.at[bx][by]) continue;
            for (const auto& [px, py] : floor) {
                if (px == bx && py == by) continue;
                Level level = room;
                level.cells[bx][by] = Box;
                level.player_x = px;
                level.player_y = py;
                bool too_big = false;
                EXPECT_FALSE(testing::State_search(level, 100000, too_big).solved)
                    << "seed " << seed << " box " << bx << "," << by;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace tuko::solver
