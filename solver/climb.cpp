/*
 * Improves a room by trial: change a copy of the floor and goal masks, reject it if it breaks the
 * room rules, measure it with Farthest_positions, then keep or drop it. Deepen only ever moves to
 * equal or greater depths, while Climb may accept worse rooms and so remembers the best apart from
 * the current one. Both overwrite the caller's masks and stop when the budget does. Randomness
 * comes solely from the Random passed in.
 */
#include "solver/climb.h"

#include <cmath>

#include "solver/pull_search.h"

namespace tuko::solver {

std::vector<int> Squares_of(Mask m) {
    // `m & (m - 1)` clears the lowest set bit, so 0b10110 gives 1, 2, 4; an empty set gives an
    // empty list.
    std::vector<int> squares;
    for (; m != 0; m &= m - 1) squares.push_back(Lowest(m));
    return squares;
}

bool Roomy(Mask floor, int boxes) {
    // Three boxes need 3 + 3 + 2 = 8 floor squares.
    return Count(floor) >= 2 * boxes + 2;
}

namespace {

int Pull_depth(Mask floor, Mask goals, std::size_t max_positions) {
    const Pull_result pulls = Farthest_positions(floor, goals, max_positions);
    return pulls.complete ? pulls.depth : -1;
}

}  // namespace

void Deepen(Mask& floor, Mask& goals, const Generate_options& options, Random& random,
            Budget& budget) {
    // A depth of -1 marks a search cut short: a start at -1 accepts whatever comes, but once a
    // depth is known, rooms that cannot be measured lose.
    int depth = Pull_depth(floor, goals, options.max_pull_positions);
    // Each step runs a whole pull search, so the budget's clock is read every time and not on
    // every 64th call.
    for (int step = 0; step < options.improve_steps && budget.Go_on_now(); ++step) {
        Mask new_floor = floor, new_goals = goals;
        if (random.Below(2) == 0) {
            const std::vector<int> from = Squares_of(goals), to = Squares_of(floor & ~goals);
            new_goals ^= Bit(from[random.Below(static_cast<int>(from.size()))]);
            new_goals ^= Bit(to[random.Below(static_cast<int>(to.size()))]);
        } else {
            // Goal squares are left out, so a goal never ends up in a wall.
            const std::vector<int> squares = Squares_of(Interior_squares() & ~goals);
            new_floor ^= Bit(squares[random.Below(static_cast<int>(squares.size()))]);
            if (!Is_tidy(new_floor, options.room) || !Roomy(new_floor, options.boxes)) continue;
        }
        const int new_depth = Pull_depth(new_floor, new_goals, options.max_pull_positions);
        if (new_depth < depth) continue;
        depth = new_depth;
        floor = new_floor;
        goals = new_goals;
    }
}

namespace {

// The pulls to the farthest start the climb aims at: with every box off its
// goal, or any start when options.climb_to_any_start; -1 when the pull search
// grows past its limit.
int Aimed_depth(Mask floor, Mask goals, const Generate_options& options) {
    const Pull_result pulls = Farthest_positions(floor, goals, options.max_pull_positions);
    if (!pulls.complete) return -1;
    return options.climb_to_any_start ? pulls.depth : pulls.clear_depth;
}

// One random change of the room: a goal moved, added or taken away, or a
// square that holds no goal turned from wall to floor or back; false when
// the room it gives is not one to keep.
bool Change(Mask& floor, Mask& goals, const Generate_options& options, Random& random) {
    if (options.max_boxes > options.boxes && random.Below(8) == 0) {
        const bool add = random.Below(2) == 0;
        const std::vector<int> squares = Squares_of(add ? floor & ~goals : goals);
        if (squares.empty()) return false;
        // The square comes from the matching set, so the same flip adds a goal or removes one.
        goals ^= Bit(squares[random.Below(static_cast<int>(squares.size()))]);
        const int count = Count(goals);
        return count >= options.boxes && count <= options.max_boxes && Roomy(floor, count);
    }
    if (random.Below(2) == 0) {
        const std::vector<int> from = Squares_of(goals), to = Squares_of(floor & ~goals);
        if (from.empty() || to.empty()) return false;
        goals ^= Bit(from[random.Below(static_cast<int>(from.size()))]);
        goals ^= Bit(to[random.Below(static_cast<int>(to.size()))]);
        // The floor and the goal count are unchanged, so neither needs checking again.
        return true;
    }
    const std::vector<int> squares = Squares_of(Interior_squares() & ~goals);
    floor ^= Bit(squares[random.Below(static_cast<int>(squares.size()))]);
    return Is_tidy(floor, options.room) && Roomy(floor, Count(goals));
}

}  // namespace

void Climb(Mask& floor, Mask& goals, const Generate_options& options, Random& random,
           Budget& budget, const Farther_room& farther) {
    int depth = Aimed_depth(floor, goals, options);
    Mask best_floor = floor, best_goals = goals;
    int best = depth, since_best = 0;
    for (int step = 0; step < options.climb_steps && budget.Go_on_now(); ++step) {
        // Changes go to copies, as Change may return false with its masks already altered.
        Mask new_floor = floor, new_goals = goals;
        const int changes = random.Below(4) == 0 ? 2 : 1;
        bool valid = true;
        for (int i = 0; i < changes && valid; ++i)
            valid = Change(new_floor, new_goals, options, random);
        if (!valid) continue;
        const int new_depth = Aimed_depth(new_floor, new_goals, options);
        if (new_depth < 0) continue;
        // The chance in thousandths: e^(-d / t) with t falling from 1 to 0.
        const double t = static_cast<double>(options.climb_steps - step) / options.climb_steps;
        // Halfway through, t is 0.5, so a room one pull worse gets 1000 * e^-2, or 135 in 1000.
        const int chance = new_depth >= depth ? 1000
                           : t <= 0           ? 0
                                    : static_cast<int>(1000 * std::exp((new_depth - depth) / t));
        if (random.Below(1000) >= chance) continue;
        floor = new_floor;
        goals = new_goals;
        depth = new_depth;
        if (depth > best) {
            best = depth;
            best_floor = floor;
            best_goals = goals;
            since_best = 0;
            // The best is stored before `farther` is asked, so stopping here still returns this
            // room.
            if (best >= options.min_pushes && !farther(floor, goals, step)) break;
        } else if (++since_best > 3000) {
            // Only accepted changes that set no new best count towards the 3000; rejected ones
            // leave the count alone.
            floor = best_floor;
            goals = best_goals;
            depth = best;
            since_best = 0;
        }
    }
    floor = best_floor;
    goals = best_goals;
}

}  // namespace tuko::solver
