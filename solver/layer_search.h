#pragma once

// One search of a level within a bound of pushes: breadth-first by pushes,
// a layer of equal pushes at a time (layer_search.cpp says how). The solver
// runs a few, with rising bounds, until one ends it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "solver/budget.h"
#include "solver/dead_patterns.h"
#include "solver/lower_bound.h"
#include "solver/puzzle.h"
#include "solver/search_plan.h"

namespace tuko::solver {

// A bound that drops nothing.
constexpr int No_bound = Lower_bound::No_way - 1;

// On the board's checkerboard every push moves a box to a square of the
// other colour, so when every box must end on a goal all solutions have the
// pushes' parity of the boxes' and the goals' colours together; -1 with
// spare boxes, which may end anywhere.
int Pushes_parity(const Puzzle& puzzle);

// The least number of pushes from `pushes` up that a solution can take.
int Round_to_parity(int pushes, int parity);

class Layer_search {
  public:
    static constexpr std::uint32_t Any_moves = 0xffffffff;

    enum class Outcome {
        Solved,     // Rebuild() gives the solution
        Exhausted,  // nothing was dropped by the bound: there is no solution
        Bounded,    // no solution within the bound; Next_bound() says where to look next
        Stopped,    // a limit of the budget was reached
        Too_big,    // `most_made` or `most_wide` was reached
    };

    // `patterns`: the dead groups of boxes, shared by the solve's searches
    // and made by the first that has expanded enough. `bound`: children whose pushes plus the lower
    // bound exceed it are dropped (No_bound: only dead ones). `most_moves`: when the bound is known
    // to be the optimum in pushes, the moves of a solution with that many pushes; children that
    // cannot do better are dropped. `beam`: when not 0, each layer is cut to that many nodes
    // likeliest to give few moves, which gives some solution fast and proves nothing. `most_made`,
    // `most_wide`: when not 0, the search ends Too_big once it has made that
    // many nodes in all, or in one layer. The plan tells the threads to
    // expand large layers on.
    Layer_search(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns,
                 Budget& budget, const Search_plan& plan, int bound,
                 std::uint32_t most_moves = Any_moves, std::size_t beam = 0,
                 std::uint64_t most_made = 0, std::uint64_t most_wide = 0);
    ~Layer_search();
    Layer_search(const Layer_search&) = delete;
    Layer_search& operator=(const Layer_search&) = delete;

    Outcome Run();
    // The walk to each push and the push, from the start to the completing
    // push; after Run() said Solved.
    Solution Rebuild();
    // Positions expanded.
    std::uint64_t Expanded() const;
    // The least pushes plus lower bound of the children the bound dropped.
    int Next_bound() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tuko::solver
