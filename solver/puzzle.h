#pragma once

// A level reduced to what the search needs: walls, goals and boxes as square sets.

#include "solver/region.h"
#include "solver/solver.h"
#include "solver/squares.h"

namespace tuko::solver {

struct Puzzle {
    bool wall[Square_count] = {};  // the border ring always, and every cell holding 1
    Mask floor = 0;                // interior squares that are not wall
    Mask goals = 0;                // cells holding 3 or 6
    Mask boxes = 0;                // cells holding 2 or 6
    int player = -1;               // -1 when the player stands outside the interior
    Mask live = 0;                 // squares from which a lone box can be pushed onto a goal
    // By axis (across, then up and down): the squares with a wall on one side
    // along it, and those with dead squares on both sides along it; a box
    // can be frozen only where the axis is blocked so or by another box.
    Mask walled[2] = {};
    Mask dead_sides[2] = {};
};

Puzzle Make_puzzle(const Level& level);

// The squares of `m` moved by `offset`: bit s of the result is bit s + offset of m.
constexpr Mask Shifted(Mask m, int offset) {
    return offset > 0 ? m >> offset : m << -offset;
}

// Whether some 4 x 3 or 3 x 4 block of `floor` is all floor: an open room,
// where orders of equal pushes abound (the solver's search without a bound
// soon drowns) and which plays like an empty hall (rooms for new levels have none).
bool Has_open_block(Mask floor);

// The squares a box can reach a goal from on a board of walls alone, found by
// pulling a box away from every goal.
Mask Live_squares(const bool wall[Square_count], Mask goals);

// The squares of `free` from which the player pushes one of `boxes` in the
// direction of `offset`: a box beside them that way and free floor beyond it.
constexpr Mask Push_squares(Mask free, Mask boxes, int offset) {
    return free & Shifted(boxes & Shifted(free, offset), offset);
}

}  // namespace tuko::solver
