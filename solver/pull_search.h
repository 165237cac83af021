#pragma once

// The reverse of play: from the solved position, boxes are pulled away from
// their goals. The positions that need the most pulls to reach are the
// starts that need the most pushes to solve.

#include <cstddef>
#include <functional>
#include <vector>

#include "solver/puzzle.h"

namespace tuko::solver {

struct Pull_position {
    Mask boxes = 0;
    Mask region = 0;  // the squares the player may start on
};

struct Pull_result {
    int depth = 0;                        // pulls to the farthest positions
    std::vector<Pull_position> farthest;  // every position at that depth
    // The farthest positions with no box on a goal, where every box must
    // move; with many boxes the farthest ones often leave some box in place.
    int clear_depth = 0;
    std::vector<Pull_position> farthest_clear;
    bool complete = true;  // false when `max_positions` cut the search short
};

// Called with each layer of positions first reached with `depth` pulls.
using Pull_layer_seen = std::function<void(const std::vector<Pull_position>& layer, int depth)>;

// Breadth-first over pulls from every position with the boxes on `goals` and
// the player in any area left free, `max_depth` pulls at most; each layer,
// from depth 0 on, goes to `layer_seen` where one is given.
Pull_result Farthest_positions(Mask floor, Mask goals, std::size_t max_positions,
                               int max_depth = 1 << 30, const Pull_layer_seen& layer_seen = {});

}  // namespace tuko::solver
