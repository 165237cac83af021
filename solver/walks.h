#pragma once

// Shortest walks of the player while the boxes stand still.

#include <cstdint>
#include <string>

#include "solver/puzzle.h"

namespace tuko::solver {

// Where a walk may begin: a square, the moves already made to stand there,
// and a tag the caller uses to tell the starts apart.
struct Walk_start {
    int square = 0;
    int moves = 0;
    std::uint32_t tag = 0;
};

struct Walks {
    int moves[Square_count];          // fewest moves to stand on a square, -1 where he cannot go
    std::uint32_t tag[Square_count];  // the start those moves come from

    // Breadth-first from several starts at once over the interior squares free
    // of walls and boxes; `starts` must be sorted by moves.
    void From(const Puzzle& puzzle, Mask boxes, const Walk_start* starts, int count);

    // One start with no moves made.
    void From(const Puzzle& puzzle, Mask boxes, int start);

    // The steps from the start to `target` as l u r d letters, after the one-start From().
    std::string Path_to(int target) const;

  private:
    std::uint8_t last_step_[Square_count];  // direction of the step that enters a square
};

}  // namespace tuko::solver
