#pragma once

// How Solve() goes about a level: the sizes at which it changes method. Any
// plan gives the same answer; the tests run other plans than the usual one to
// reach every method on small boards.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "solver/solver.h"

namespace tuko::solver {

struct Search_plan {
    // Nodes the search without a bound makes before the bound is taken up
    // (a 256th of it in a room with a 4 x 3 block of floor); 0 goes to
    // the bound at once.
    std::uint64_t plain_nodes = std::uint64_t{1} << 20;
    // Nodes per layer of the narrow search that looks for a ceiling of moves.
    std::size_t beam = 2000;
    // The size of search from which the growth from one bound to the next
    // tells a weak bound (and the last search takes a narrow search's
    // solution for its bound).
    std::uint64_t weak_from = 256;
    // Threads that expand a layer together, the caller's among them, once
    // the layer holds more than `parallel_from` regions.
    int threads = 1;
    std::size_t parallel_from = 256;
    // Positions the quick search that proves a level lost may expand before
    // the search for the best solution starts, in a room with a 4 x 3 block
    // of floor (lost_search.h); 0 leaves it out.
    std::uint64_t lost_positions = 4096;
    // Nodes one layer of the search without a bound makes before the bound
    // is taken up: where the player has room to move the layers soon grow
    // wide, and the bound prunes most of them; 0 for no such limit.
    std::uint64_t plain_width = 16384;
    // Positions the solve expands before it works out the dead groups of
    // two and three boxes (dead_patterns.h), which cost more than the
    // smallest searches expand; the sooner they are made in a larger one,
    // the more of it they cut away. In a room with a 4 x 3 block of floor
    // they wait for 256 times as many.
    std::uint64_t patterns_from = 256;
    // When given, the threads of a whole file's solve that have no level
    // left to take: a large layer borrows as many of them as it can use, up
    // to `threads` with its own, and hands them back at its end; with none
    // free it is expanded on its own thread. Without, it has all `threads`.
    std::atomic<int>* free_threads = nullptr;
};

Solution Solve(const Level& level, const Limits& limits, const Search_plan& plan);

}  // namespace tuko::solver
