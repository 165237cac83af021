#pragma once

// Small random rooms for the tests that check a dead test against the state
// search: wall everywhere but up to 5 x 4 squares of floor at the top left;
// and that search asked of a set of boxes laid in such a room.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "game/board.h"
#include "solver/puzzle.h"
#include "solver/solver.h"
#include "tests/solver/reference_search.h"

namespace tuko::solver::testing {

// Each of the 5 x 4 squares is floor but for one chance in `wall_one_in`;
// `floor` gets the floor squares as (column, row), column by column.
inline Level Walled_room(std::mt19937& rng, unsigned wall_one_in,
                         std::vector<std::pair<int, int>>& floor) {
    Level room{};
    for (auto& column : room.cells)
        for (auto& cell : column) cell = Wall;
    floor.clear();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y)
            if (rng() % wall_one_in != 0) {
                room.cells[x][y] = Floor;
                floor.push_back({x, y});
            }
    return room;
}

// Whether the boxes on `boxes` reach goals of their own, every goal covered,
// with the player on `player`, by the state search.
inline bool Solved_by_state_search(Level level, Mask boxes, int player) {
    for (Mask rest = boxes; rest != 0; rest &= rest - 1) {
        auto& cell = level.cells[Column_of(Lowest(rest))][Row_of(Lowest(rest))];
        cell = cell == Goal ? Box_on_goal : Box;
    }
    level.player_x = Column_of(player);
    level.player_y = Row_of(player);
    // Boxes on every goal from the start need no push.
    bool covered = true;
    for (const auto& column : level.cells)
        for (std::int32_t cell : column) covered = covered && cell != Goal;
    if (covered) return true;
    bool gave_up = false;
    const bool solved = State_search(level, 1 << 20, gave_up).solved;
    EXPECT_FALSE(gave_up);
    return solved;
}

}  // namespace tuko::solver::testing
