#pragma once

// A deliberately plain search written straight from the rules, to check the
// solver against: Dijkstra on (pushes, moves) over whole boards, one move per
// edge, no pruning. Only for small levels.

#include "solver/solver.h"

namespace tuko::solver::testing {

struct Reference_answer {
    bool solved = false;
    int pushes = 0;
    int moves = 0;
};

Reference_answer Reference_solve(const Level& level);

}  // namespace tuko::solver::testing
