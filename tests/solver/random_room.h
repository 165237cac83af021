#pragma once

// Small random rooms for the tests that check a dead test against the state
// search: wall everywhere but up to 5 x 4 squares of floor at the top left.

#include <random>
#include <utility>
#include <vector>

#include "game/board.h"
#include "solver/solver.h"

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

}  // namespace tuko::solver::testing
