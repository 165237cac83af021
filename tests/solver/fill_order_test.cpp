// The orders of filling the goals: the corner of a goal room filled too soon
// shuts the goals above it, and on random rooms every position the test
// calls dead is dead by the state search.

#include "solver/fill_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "tests/solver/random_room.h"

namespace tuko::solver {
namespace {

// A corridor that ends in two goals; the boxes come from the left.
const std::vector<std::string> Corridor = {
    "########",
    "#@ $$..#",
    "########",
};

struct View_case {
    const char* name;
    std::vector<int> boxes;  // columns in row 1
    int player;              // column in row 1
};

void PrintTo(const View_case& c, std::ostream* out) {
    *out << c.name;
}

class Corridor_views : public ::testing::TestWithParam<View_case> {};

// Each of these can still be finished, as far as the goals go: another
// box in the way of the player is no matter of theirs.
TEST_P(Corridor_views, AreAllowed) {
    const auto level = Level_from_rows(Corridor);
    ASSERT_TRUE(level.has_value());
    const Fill_order order(Make_puzzle(*level));
    Mask boxes = 0;
    for (const int x : GetParam().boxes) boxes |= Bit(Square_of(x, 1));
    EXPECT_TRUE(order.Allows(boxes, Square_of(GetParam().player, 1)));
}

INSTANTIATE_TEST_SUITE_P(Fill_order, Corridor_views,
                         ::testing::Values(View_case{"Start", {3, 4}, 1},
                                           View_case{"FarGoalFirst", {4, 6}, 3},
                                           View_case{"NearGoalFirstBoxBehind", {3, 5}, 1},
                                           View_case{"BothGoals", {5, 6}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A goal room down the right side: with the goals at its bottom corner
// filled first the goals above cannot all be reached, wherever the other
// boxes stand.
TEST(Fill_order, SeesTheCornerOfAGoalRoomFilledTooSoon) {
    const auto level = Level_from_rows({
        "#########",
        "#  ###@.#",
        "# $  #  #",
        "#  $ # .#",
        "##$ ## .#",
        "#.$$  $.#",
        "#*    .*#",
        "#########",
    });
    ASSERT_TRUE(level.has_value());
    const Puzzle puzzle = Make_puzzle(*level);
    const Fill_order order(puzzle);
    EXPECT_FALSE(order.Allows(puzzle.boxes, puzzle.player));
    // The same with the corner goal left empty.
    const Mask off = puzzle.boxes ^ Bit(Square_of(7, 6)) ^ Bit(Square_of(5, 6));
    EXPECT_TRUE(order.Allows(off, puzzle.player));
}

TEST(Fill_order, AllowsEveryPositionWithABoxToSpare) {
    const auto level = Level_from_rows({"########", "#@$$$..#", "########"});
    ASSERT_TRUE(level.has_value());
    const Fill_order order(Make_puzzle(*level));
    EXPECT_TRUE(order.Allows(Bit(Square_of(2, 1)) | Bit(Square_of(5, 1)), Square_of(1, 1)));
}

// Random rooms of three goals, three boxes on live squares (on goals often)
// and the player on a free square: what the order calls dead the state
// search cannot solve, and it calls some dead.
TEST(Fill_order, CallsDeadOnlyWhatTheStateSearchCannotSolve) {
    int dead = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::vector<std::pair<int, int>> floor;
        Level room = testing::Walled_room(rng, 5, floor);
        if (floor.size() < 8) continue;
        std::shuffle(floor.begin(), floor.end(), rng);
        for (int i = 0; i < 3; ++i) room.cells[floor[i].first][floor[i].second] = Goal;
        Level with_boxes = room;
        for (int i = 3; i < 6; ++i) with_boxes.cells[floor[i].first][floor[i].second] = Box;
        with_boxes.player_x = floor[6].first;
        with_boxes.player_y = floor[6].second;
        const Puzzle puzzle = Make_puzzle(with_boxes);
        const Fill_order order(puzzle);
        std::vector<int> live;
        for (Mask rest = puzzle.live; rest != 0; rest &= rest - 1) live.push_back(Lowest(rest));
        if (live.size() < 4) continue;
        for (int sample = 0; sample < 20; ++sample) {
            std::shuffle(live.begin(), live.end(), rng);
            const Mask boxes = Bit(live[0]) | Bit(live[1]) | Bit(live[2]);
            const Mask free = puzzle.floor & ~boxes;
            std::vector<int> squares;
            for (Mask rest = free; rest != 0; rest &= rest - 1) squares.push_back(Lowest(rest));
            const int player = squares[rng() % squares.size()];
            if (order.Allows(boxes, player)) continue;
            ++dead;
            EXPECT_FALSE(testing::Solved_by_state_search(room, boxes, player))
                << "boxes " << boxes << " player " << player;
        }
    }
    EXPECT_GT(dead, 50);
}

}  // namespace
}  // namespace tuko::solver
