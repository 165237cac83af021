#pragma once

// Rooms for new levels: the 7 x 6 interior covered with small 3 x 3 patterns
// of wall and floor, then tidied so that it reads as one designed room.

#include "solver/random.h"
#include "solver/squares.h"

namespace tuko::solver {

struct Room_limits {
    int min_floor = 12;
    int max_floor = 28;
};

// The floor squares of a new room: one connected area within the limits,
// without lone wall stones and without wide open areas; no squares at all
// when many tries give none (limits that no room meets).
Mask Build_room(Random& random, const Room_limits& limits);

// Connected, within the limits, no lone wall stone, no wide open area.
bool Is_tidy(Mask floor, const Room_limits& limits);

// The 7 x 6 playing area.
Mask Interior_squares();

// Interior wall squares with no wall beside them (the border counts as wall).
Mask Lone_walls(Mask floor);

// Floor squares closed in by walls on three sides.
Mask Dead_ends(Mask floor);

// The largest 4-connected part of `floor`.
Mask Largest_area(Mask floor);

}  // namespace tuko::solver
