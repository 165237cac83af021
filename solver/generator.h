#pragma once

// New levels of our own: a room from 3 x 3 patterns, goals in it, and the
// start that the pull search finds farthest from the solved position, kept
// when the solver confirms it and the solution uses every box. Optionally the
// room is deepened first: single goals moved and single squares turned from
// wall to floor or back, kept whenever the farthest start does not come closer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "solver/room.h"
#include "solver/solver.h"

namespace tuko::solver {

// How far the generator has come: rooms tried, and the level it would give
// now, the best-scoring one so far: its optimal pushes and its score (both 0
// while there is none). A level of more pushes may score less, so the pushes
// shown may fall while the score only rises.
struct Generate_progress {
    int attempts = 0;
    int best_pushes = 0;
    int best_score = 0;
};

struct Generate_options {
    std::uint32_t seed = 1;
    int boxes = 3;
    int attempts = 40;                        // rooms tried; the best level of all is returned
    int min_pushes = 1;                       // levels with fewer optimal pushes are dropped
    int max_pushes = 1 << 30;                 // starts are taken no farther than this
    int improve_steps = 0;                    // changes tried on each room to deepen it
    int starts_per_room = 4;                  // farthest pull positions solved per room
    std::size_t max_pull_positions = 300000;  // rooms whose pull search grows larger are dropped
    Room_limits room;
    // When not 0, each room is climbed for this many changes (a goal moved,
    // a square turned from wall to floor or back) towards a farther start
    // with every box off its goal: a change is kept when that start comes no
    // closer, early on now and then when it comes a little closer, and the
    // farthest room met is taken. This is what reaches levels of 100 pushes.
    int climb_steps = 0;
    // When set, the climb aims at the farthest start of all, where some boxes
    // may start on goals (most of them then still have to move), instead of
    // the farthest start with every box off its goal.
    bool climb_to_any_start = false;
    // When above `boxes`, the climb may also add a goal (and so a box) or
    // take one away, keeping between `boxes` and this many.
    int max_boxes = 0;
    // When set, every room starts from this level's floor and goals instead
    // of a new room (its boxes and player do not matter), to deepen it.
    std::optional<Level> from;
    // Rounds of `attempts` rooms each: every round after the first starts its
    // rooms from the floor and goals of the best level so far (as `from`),
    // with the next seed, so that many threads climb on from the farthest
    // room any of them met. The best level of all rounds is returned.
    int rounds = 1;
    // Rooms tried side by side, each from a seed of its own: 1 keeps the
    // order of the rooms of one seed; 0 is one thread per core the process may
    // run on (cores.h).
    int threads = 1;
    // When set, called on the generating thread after each room tried.
    std::function<void(const Generate_progress&)> progress;
};

struct Generated {
    Level level;
    Solution solution;
    int box_lines = 0;    // runs of pushes of one box in one direction
    int box_changes = 0;  // pushes of another box than the push before
    int score = 0;        // pushes + 2 box lines + 3 box changes: what the search maximises
};

// The best-scoring level of all attempts of every round, nothing when none passed.
std::optional<Generated> Generate(const Generate_options& options);

// The same within limits of time, memory (of each solve) and a cancel flag:
// once one is reached the attempts stop, `stopped` is set and the best level
// found so far, if any, is returned: climbs under way have handed on the
// level of each farther room they met.
std::optional<Generated> Generate(const Generate_options& options, const Limits& limits,
                                  bool& stopped);

// The same, telling which limit stopped the search (Nothing when none did);
// running out of memory stops it as a memory limit would. Throws
// std::system_error when not one of its threads could be started.
std::optional<Generated> Generate(const Generate_options& options, const Limits& limits,
                                  Stopped_by& stopped_by);

// What a solution does, found by replaying it (up to a move that leaves the floor).
struct Solution_shape {
    int box_lines = 0;
    int box_changes = 0;
    Mask used = 0;  // squares the player or a box stood on at some time
    bool every_box_pushed = false;
};
Solution_shape Shape_of(const Level& level, std::string_view lurd);

}  // namespace tuko::solver
