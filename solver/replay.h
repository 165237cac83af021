#pragma once

// Plays LURD moves on a level through the game's own move rule, so that
// solutions are checked by the rules the player meets, not by the search's
// model of them.

#include <string_view>

#include "solver/solver.h"

namespace tuko::solver {

struct Replay_result {
    int completed_at = 0;  // number (from 1) of the push that completed the level, 0 if none
    int faulty_at = 0;     // number of the first move that is blocked, is no LURD letter,
                           // or is written as a step but pushes (or the other way round)
};

// Stops at the completing push or at the first faulty move.
Replay_result Replay(const Level& level, std::string_view lurd);

}  // namespace tuko::solver
