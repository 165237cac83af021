#pragma once

// Corrals: free squares the player cannot reach, shut in by walls and boxes.
// Where every push that could ever first disturb such a corral goes into it
// and can be made now, a solution may as well begin with one of those pushes
// (the pushes before it never touch the corral, so it can be made first),
// and the pushes elsewhere need not be tried. That keeps the fewest pushes,
// not the fewest moves: the search that proves a level lost uses it.

#include "solver/puzzle.h"

namespace tuko::solver {

// The pushes worth trying from a position, as the squares the player pushes
// from in each direction (l u r d).
struct Corral_pushes {
    bool dead = false;      // a corral that needs a box or must give one up takes none
    bool narrowed = false;  // false: every push the player can make
    Mask from[Direction_count] = {};
};

// `region`: the squares the player reaches. `spare`: boxes beyond the goals.
Corral_pushes Pushes_worth_trying(const Puzzle& puzzle, Mask boxes, Mask region, int spare);

// Whether a corral leaves the position dead: it needs a push that no box
// beside it can ever make (Pushes_worth_trying(...).dead, without the pushes).
bool Corral_lost(const Puzzle& puzzle, Mask boxes, Mask region, int spare);

}  // namespace tuko::solver
