#pragma once

// A deliberately plain search written straight from the rules, to check the
// solver against: Dijkstra on (pushes, moves) over whole boards, one move per
// edge, no pruning. Only for small levels.

#include <cstddef>

#include "solver/solver.h"

namespace tuko::solver::testing {

struct Reference_answer {
    bool solved = false;
    int pushes = 0;
    int moves = 0;
};

Reference_answer Reference_solve(const Level& level);

// The same answer from a search over (player square, box set) states, cheap
// enough for boards of up to 5 boxes: states in order of (pushes, moves),
// each step one move. `gave_up` is set when more than `max_states` states
// were reached first.
Reference_answer State_search(const Level& level, std::size_t max_states, bool& gave_up);

}  // namespace tuko::solver::testing
