// The dead groups of boxes: two boxes side by side across a corridor with
// the player on the wrong side, which no other dead test sees; and on random
// rooms the tables agree with the state search on every group asked, with
// the group alone and with a box more.

#include "solver/dead_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/deadlock.h"
#include "solver/level_text.h"
#include "solver/lower_bound.h"
#include "tests/solver/random_room.h"
#include "tests/solver/reference_search.h"

namespace tuko::solver {
namespace {

// A corridor two squares high: the boxes in column 6 fill it, and column 7
// is dead. Only a player behind them, in column 7, can push them to the goals.
const std::vector<std::string> Corridor = {
    "#########",
    "#.    $ #",
    "#.@   $ #",
    "#########",
};

struct Player_case {
    int x, y;
    bool solvable;
};

void PrintTo(const Player_case& c, std::ostream* out) {
    *out << "player at " << c.x << "," << c.y;
}

class Corridor_pair : public ::testing::TestWithParam<Player_case> {};

TEST_P(Corridor_pair, IsDeadWithThePlayerInFrontOfIt) {
    const auto level = Level_from_rows(Corridor);
    ASSERT_TRUE(level.has_value());
    const Puzzle puzzle = Make_puzzle(*level);
    // The other tests pass the position.
    for (Mask rest = puzzle.boxes; rest != 0; rest &= rest - 1)
        ASSERT_FALSE(Is_deadlocked(puzzle, puzzle.boxes, Lowest(rest), 0));
    Lower_bound bound(puzzle);
    ASSERT_NE(bound.Pushes(puzzle.boxes), Lower_bound::No_way);

    Dead_patterns patterns(puzzle, 0);
    patterns.Add_expanded(0);
    ASSERT_TRUE(patterns.Made());
    const int player = Square_of(GetParam().x, GetParam().y);
    EXPECT_EQ(patterns.Solvable(puzzle.boxes, player), GetParam().solvable);
    EXPECT_EQ(patterns.Dead(puzzle.boxes, player), !GetParam().solvable);
    EXPECT_EQ(patterns.Dead_with(puzzle.boxes, Square_of(6, 1), player), !GetParam().solvable);
}

INSTANTIATE_TEST_SUITE_P(Deadlock, Corridor_pair,
                         ::testing::Values(Player_case{2, 2, false}, Player_case{5, 1, false},
                                           Player_case{7, 1, true}, Player_case{7, 2, true}));

TEST(Dead_patterns, AreMadeOnlyOnceEnoughPositionsWereExpanded) {
    const Puzzle puzzle = Make_puzzle(*Level_from_rows(Corridor));
    Dead_patterns patterns(puzzle, 100);
    patterns.Add_expanded(60);
    EXPECT_FALSE(patterns.Made());
    EXPECT_FALSE(patterns.Dead_with(puzzle.boxes, Square_of(6, 1), Square_of(2, 2)));
    patterns.Add_expanded(40);
    EXPECT_TRUE(patterns.Made());
    EXPECT_TRUE(patterns.Dead_with(puzzle.boxes, Square_of(6, 1), Square_of(2, 2)));
}

TEST(Dead_patterns, AreNotMadeWithSpareBoxes) {
    std::vector<std::string> rows = Corridor;
    rows[1][4] = '$';  // three boxes, two goals: a box may stay off the goals
    const Puzzle puzzle = Make_puzzle(*Level_from_rows(rows));
    Dead_patterns patterns(puzzle, 0);
    patterns.Add_expanded(1000);
    EXPECT_FALSE(patterns.Made());
}

// A room of at most 5 x 4 squares with three goals and no box; the boxes
// are laid per question.
struct Room {
    Level level;
    std::vector<int> floor;  // squares
};

Room Random_room(std::mt19937& rng) {
    Room room{};
    std::vector<std::pair<int, int>> floor;
    room.level = testing::Walled_room(rng, 5, floor);
    for (const auto& [x, y] : floor) room.floor.push_back(Square_of(x, y));
    std::shuffle(room.floor.begin(), room.floor.end(), rng);
    for (std::size_t i = 0; i < 3 && i < room.floor.size(); ++i)
        room.level.cells[Column_of(room.floor[i])][Row_of(room.floor[i])] = Goal;
    return room;
}

// The goals of `level` but for one, turned to floor: a room for a pair alone.
Level Without_goal(Level level, int goal) {
    level.cells[Column_of(goal)][Row_of(goal)] = Floor;
    return level;
}

// On each room, random groups on live squares with the player on a random
// free square: a group of three is solvable by the tables exactly when the
// state search solves it. A pair the tables call dead leaves its triple
// dead too, and a pair they call solvable is solved in the room with one
// of the goals taken away.
TEST(Dead_patterns, AgreeWithTheStateSearchOnRandomRooms) {
    int dead = 0, solvable = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        Room room = Random_room(rng);
        if (room.floor.size() < 8) continue;
        Level with_boxes = room.level;
        // Three boxes to make the puzzle: the tables do not look at where they stand.
        for (int i = 3; i < 6; ++i)
            with_boxes.cells[Column_of(room.floor[i])][Row_of(room.floor[i])] = Box;
        with_boxes.player_x = Column_of(room.floor[6]);
        with_boxes.player_y = Row_of(room.floor[6]);
        const Puzzle puzzle = Make_puzzle(with_boxes);
        Dead_patterns patterns(puzzle, 0);
        patterns.Add_expanded(0);
        ASSERT_TRUE(patterns.Made());
        std::vector<int> live;
        for (Mask rest = puzzle.live; rest != 0; rest &= rest - 1) live.push_back(Lowest(rest));
        if (live.size() < 4) continue;
        for (int question = 0; question < 12; ++question) {
            std::shuffle(live.begin(), live.end(), rng);
            const Mask pair = Bit(live[0]) | Bit(live[1]);
            const Mask triple = pair | Bit(live[2]);
            int player = room.floor[rng() % room.floor.size()];
            if (Has(triple, player)) continue;
            const bool want = testing::Solved_by_state_search(room.level, triple, player);
            EXPECT_EQ(patterns.Solvable(triple, player), want)
                << "boxes " << live[0] << " " << live[1] << " " << live[2] << " player " << player;
            (want ? solvable : dead) += 1;
            if (!patterns.Solvable(pair, player)) {
                EXPECT_FALSE(want) << "a dead pair in a solvable triple";
                ++dead;
            } else {
                // Some goal can go: the one the search needs least is not
                // known, so every one is tried.
                bool solved = false;
                for (int g = 0; g < 3 && !solved; ++g)
                    solved = testing::Solved_by_state_search(
                        Without_goal(room.level, room.floor[g]), pair, player);
                EXPECT_TRUE(solved)
                    << "boxes " << live[0] << " " << live[1] << " player " << player;
                ++solvable;
            }
        }
    }
    // Both answers must be common, or the comparison proves little.
    EXPECT_GT(dead, 200);
    EXPECT_GT(solvable, 200);
}

}  // namespace
}  // namespace tuko::solver
