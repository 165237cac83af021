#pragma once

// Changing a room towards a farther start: single goals moved, added or
// taken away and single squares turned from wall to floor or back, judged by
// the pulls the pull search needs to reach the farthest start.

#include <functional>
#include <vector>

#include "solver/budget.h"
#include "solver/generator.h"
#include "solver/random.h"
#include "solver/squares.h"

namespace tuko::solver {

// The squares of a set, lowest first.
std::vector<int> Squares_of(Mask m);

// Room enough to place the boxes and goals apart with a square for the player.
bool Roomy(Mask floor, int boxes);

// Random single changes (options.improve_steps of them), each kept when the
// farthest start does not come closer; keeping equal ones lets the search
// wander across plateaus.
void Deepen(Mask& floor, Mask& goals, const Generate_options& options, Random& random,
            Budget& budget);

// Where a climb hands each room farther than any before it; false stops the climb.
using Farther_room = std::function<bool(Mask floor, Mask goals, int step)>;

// A climb towards the farthest clear start, or any start (see
// Generate_options::climb_steps and climb_to_any_start):
// simulated annealing, where a change that brings the start d pushes closer
// is kept with a chance that falls with d and as the climb goes on, so that
// the climb leaves tops that are only local; a long stretch without a new
// farthest room goes back to the farthest one. Each new farthest room of at
// least options.min_pushes goes to `farther`. The room is left at the
// farthest one met.
void Climb(Mask& floor, Mask& goals, const Generate_options& options, Random& random,
           Budget& budget, const Farther_room& farther);

}  // namespace tuko::solver
