#pragma once

// The solutions of many levels at once, on several threads: a whole file
// checked in the time of its longest level or little more.

#include <vector>

#include "solver/solver.h"

namespace tuko::solver {

// The limits each level's solve keeps to when Solve_set() runs on `threads`
// threads side by side.
Limits Each_level_limits(const Limits& limits, int threads);

// Solve() of every level, in the levels' order, each level on one of
// `threads` threads (0: one per core the process may run on, cores.h). Each
// solve keeps to `limits`, but for the memory, which the threads share out
// evenly; a level that its share did not hold is solved again alone
// afterwards, with all of it. The cancel flag stops them all. Sets run from
// easy to hard, so the levels are taken up from the last: the long ones
// begin first and no thread is left with one at the end.
std::vector<Solution> Solve_set(const std::vector<Level>& levels, const Limits& limits,
                                int threads = 0);

}  // namespace tuko::solver
