#pragma once

// Positions from which the level can no longer be completed, recognised
// cheaply after each push.

#include "solver/puzzle.h"

namespace tuko::solver {

// Squares of a level by column and row, as Level::cells.
struct Square_map {
    bool at[Board_columns][Board_rows] = {};
};

// The floor squares from which no box can ever be pushed onto a goal, even
// alone on the board: a box pushed there is lost. None when the level has
// no goal (its first push completes it).
Square_map Dead_squares(const Level& level);

// True when too few boxes can still reach goals. A box on a dead square never
// leaves the dead squares, and a frozen box never moves again; such a box off
// a goal is out of play. Completion needs every goal covered, so at most
// `spare` = boxes - goals may be out of play. `moved_to` is the square of the
// box pushed last: only it and the boxes beside it can have become frozen.
bool Is_deadlocked(const Puzzle& puzzle, Mask boxes, int moved_to, int spare);

// The boxes of `among` that can never be pushed again (with `spare` as
// above: with none spare, a box is held too where a push along an axis can
// only put it on a dead square).
Mask Frozen_boxes(const Puzzle& puzzle, Mask boxes, Mask among, int spare);

}  // namespace tuko::solver
