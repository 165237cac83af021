#pragma once

// The push-optimal solver of Tuko levels. No Qt, no game state: it works on a
// copy of the board as the level loader leaves it.

#include <cstdint>
#include <string>

namespace tuko::solver {

constexpr int Columns = 9;
constexpr int Rows = 8;

// Cell codes the rules know; any other value walks like floor.
enum Cell : std::int32_t { Floor = 0, Wall = 1, Box = 2, Goal = 3, Box_on_goal = 6 };

// A board as loaded: cells[x][y], the ring x 0 and 8, y 0 and 7 is wall, start
// squares are already floor and the player stands at (player_x, player_y).
struct Level {
    std::int32_t cells[Columns][Rows];
    int player_x;
    int player_y;
};

struct Solution {
    bool solved = false;  // false: no sequence of moves completes the level
    std::string lurd;     // l u r d steps, L U R D pushes
    int pushes = 0;
    int moves = 0;               // steps and pushes together, the length of lurd
    std::uint64_t expanded = 0;  // positions (box set, player region) the search expanded
};

// The solution with the fewest pushes and, among those, the fewest moves.
Solution Solve(const Level& level);

}  // namespace tuko::solver
