#pragma once

// The solutions of many levels at once, on several threads: a whole file
// checked in the time of its longest level or little more.

#include <vector>

#include "solver/solver.h"

namespace tuko::solver {

// Solve() of every level, in the levels' order, each level on one of
// `threads` threads (0: one per core the process may run on, cores.h), or,
// with fewer levels than threads, each on its share of them. Each
// solve keeps to `limits`, the memory limit too, which the levels being
// solved share: what the others leave unused one level may take, so that a
// large level among small ones has nearly all of it. A level that found the
// memory taken by the others is solved again alone afterwards, with all of
// it, on one thread, whose tables are the smallest. The cancel flag stops
// them all. Sets run from easy to hard, so the levels are taken up from the
// last: the long ones begin first and no thread is left with one at the end.
std::vector<Solution> Solve_set(const std::vector<Level>& levels, const Limits& limits,
                                int threads = 0);

// Solve_set() but for the second try: the levels that found the memory taken
// by the others are left as they gave up.
std::vector<Solution> Solve_side_by_side(const std::vector<Level>& levels, const Limits& limits,
                                         int threads = 0);

}  // namespace tuko::solver
