#pragma once

// A quick search that proves a level lost: every position the player can
// reach, dead ones cut off, without regard to pushes or moves, and with only
// the pushes into a corral where the corral rules out the others (see
// corral.h). It ends at the first completion it meets: the level is then
// solvable, and the solver's own search finds the best solution. First, with
// no box spare, the same search on each part of the start around a corral,
// the other boxes taken away: a part whose boxes cannot all reach goals
// leaves the level lost.

#include <cstdint>

#include "solver/budget.h"
#include "solver/lower_bound.h"
#include "solver/puzzle.h"

namespace tuko::solver {

enum class Lost_verdict {
    Lost,      // no sequence of moves completes the level
    Solvable,  // a completion was found
    Unknown,   // more than `most_positions` positions, or the budget stopped it
};

struct Lost_answer {
    Lost_verdict verdict = Lost_verdict::Unknown;
    std::uint64_t expanded = 0;
};

Lost_answer Search_lost(const Puzzle& puzzle, Lower_bound& lower_bound, Budget& budget,
                        std::uint64_t most_positions);

}  // namespace tuko::solver
