#include "solver/generator.h"

#include <algorithm>
#include <vector>

#include "solver/budget.h"
#include "solver/pull_search.h"
#include "solver/puzzle.h"

namespace tuko::solver {

namespace {

Level Make_level(Mask floor, Mask goals, Mask boxes, int player) {
    Level level{};
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) {
            const int s = Square_of(x, y);
            std::int32_t& cell = level.cells[x][y];
            if (!Has(floor, s))
                cell = Wall;
            else if (Has(goals, s))
                cell = Has(boxes, s) ? Box_on_goal : Goal;
            else
                cell = Has(boxes, s) ? Box : Floor;
        }
    level.player_x = Column_of(player);
    level.player_y = Row_of(player);
    return level;
}

std::vector<int> Squares_of(Mask m) {
    std::vector<int> squares;
    for (; m != 0; m &= m - 1) squares.push_back(Lowest(m));
    return squares;
}

// Room enough to place the boxes and goals apart with a square for the player.
bool Roomy(Mask floor, int boxes) {
    return Count(floor) >= 2 * boxes + 2;
}

int Score(const Generated& g) {
    return g.solution.pushes + 2 * g.box_lines + 3 * g.box_changes;
}

// Dead ends that neither the player nor a box ever enters become wall; the
// solution stays valid and optimal, as walls only take options away.
Mask Without_unused_dead_ends(Mask floor, Mask used) {
    for (;;) {
        const Mask unused = Dead_ends(floor) & ~used;
        if (unused == 0) return floor;
        floor &= ~unused;
    }
}

// The best level that one start position of the pull search gives, if any.
// The limits left to one solve: the time that remains, the memory, the flag.
Limits Remaining(const Limits& limits, const Budget& budget) {
    Limits left = limits;
    if (limits.max_seconds > 0)
        left.max_seconds = std::max(1e-6, limits.max_seconds - budget.Seconds());
    return left;
}

// Solved, or nothing; a solve that a limit stopped stops the generator too.
std::optional<Solution> Solved(const Level& level, const Limits& limits, Budget& budget,
                               bool& stopped) {
    Solution s = Solve(level, Remaining(limits, budget));
    if (s.verdict == Verdict::Gave_up || s.verdict == Verdict::Cancelled) stopped = true;
    if (!s.solved) return std::nullopt;
    return s;
}

std::optional<Generated> Try_start(Mask floor, Mask goals, const Pull_position& start,
                                   Random& random, const Limits& limits, Budget& budget,
                                   bool& stopped) {
    const std::vector<int> squares = Squares_of(start.region & ~goals);
    if (squares.empty()) return std::nullopt;
    const int player = squares[random.Below(static_cast<int>(squares.size()))];

    Level level = Make_level(floor, goals, start.boxes, player);
    std::optional<Solution> solution = Solved(level, limits, budget, stopped);
    if (!solution) return std::nullopt;
    Solution_shape shape = Shape_of(level, solution->lurd);
    if (!shape.every_box_pushed) return std::nullopt;

    const Mask tidy = Without_unused_dead_ends(floor, shape.used);
    if (tidy != floor) {
        level = Make_level(tidy, goals, start.boxes, player);
        solution = Solved(level, limits, budget, stopped);
        if (!solution) return std::nullopt;
        shape = Shape_of(level, solution->lurd);
    }
    if (Lone_walls(tidy) != 0) return std::nullopt;

    Generated g{level, *solution, shape.box_lines, shape.box_changes, 0};
    g.score = Score(g);
    return g;
}

int Pull_depth(Mask floor, Mask goals, std::size_t max_positions) {
    const Pull_result pulls = Farthest_positions(floor, goals, max_positions);
    return pulls.complete ? pulls.depth : -1;
}

// Random single changes, each kept when the pull depth does not drop; keeping
// equal ones lets the search wander across plateaus.
void Deepen(Mask& floor, Mask& goals, const Generate_options& options, Random& random,
            Budget& budget) {
    int depth = Pull_depth(floor, goals, options.max_pull_positions);
    for (int step = 0; step < options.improve_steps && budget.Go_on_now(); ++step) {
        Mask new_floor = floor, new_goals = goals;
        if (random.Below(2) == 0) {
            const std::vector<int> from = Squares_of(goals), to = Squares_of(floor & ~goals);
            new_goals ^= Bit(from[random.Below(static_cast<int>(from.size()))]);
            new_goals ^= Bit(to[random.Below(static_cast<int>(to.size()))]);
        } else {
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

}  // namespace

Solution_shape Shape_of(const Level& level, std::string_view lurd) {
    const Puzzle puzzle = Make_puzzle(level);
    int box_at[Square_count];
    std::fill(std::begin(box_at), std::end(box_at), -1);
    const std::vector<int> boxes = Squares_of(puzzle.boxes);
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) box_at[boxes[i]] = i;
    std::vector<bool> pushed(boxes.size(), false);

    Solution_shape shape;
    shape.used = puzzle.boxes | Bit(puzzle.player);
    int player = puzzle.player, last_box = -1, last_direction = -1;
    for (char c : lurd) {
        int d = 0;
        while (d < Direction_count && c != Step_letter[d] && c != Push_letter[d]) ++d;
        if (d == Direction_count || !Has(puzzle.floor, player + Offset[d])) break;
        player += Offset[d];
        shape.used |= Bit(player);
        const int box = box_at[player];
        if (box < 0) continue;
        if (!Has(puzzle.floor, player + Offset[d])) break;
        box_at[player] = -1;
        box_at[player + Offset[d]] = box;
        shape.used |= Bit(player + Offset[d]);
        pushed[box] = true;
        if (box != last_box || d != last_direction) ++shape.box_lines;
        if (last_box >= 0 && box != last_box) ++shape.box_changes;
        last_box = box;
        last_direction = d;
    }
    shape.every_box_pushed = !boxes.empty();
    for (bool p : pushed) shape.every_box_pushed = shape.every_box_pushed && p;
    return shape;
}

std::optional<Generated> Generate(const Generate_options& options) {
    bool stopped = false;
    return Generate(options, Limits{}, stopped);
}

std::optional<Generated> Generate(const Generate_options& options, const Limits& limits,
                                  bool& stopped) {
    stopped = false;
    if (options.boxes < 1) return std::nullopt;
    Budget budget(limits);
    Random random(options.seed);
    std::optional<Generated> best;
    // One room: its best level, if better than the best so far, becomes the best.
    const auto try_room = [&] {
        Mask floor = Build_room(random, options.room);
        if (!Roomy(floor, options.boxes)) return;
        std::vector<int> squares = Squares_of(floor);
        random.Shuffle(squares);
        Mask goals = 0;
        for (int i = 0; i < options.boxes; ++i) goals |= Bit(squares[i]);
        Deepen(floor, goals, options, random, budget);

        Pull_result pulls =
            Farthest_positions(floor, goals, options.max_pull_positions, options.max_pushes);
        if (!pulls.complete || pulls.depth < options.min_pushes) return;
        std::vector<std::vector<Pull_position>*> sets = {&pulls.farthest};
        if (pulls.clear_depth < pulls.depth) sets.push_back(&pulls.farthest_clear);
        for (auto* positions : sets) {
            random.Shuffle(*positions);
            const int starts = std::min<int>(options.starts_per_room, positions->size());
            for (int i = 0; i < starts && !stopped; ++i) {
                auto g = Try_start(floor, goals, (*positions)[i], random, limits, budget, stopped);
                if (!g || g->solution.pushes < options.min_pushes) continue;
                if (!best || g->score > best->score) best = g;
            }
        }
    };
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        if (stopped || !budget.Go_on_now()) break;
        try_room();
        if (options.progress) options.progress({attempt + 1, best ? best->solution.pushes : 0});
    }
    if (budget.Stopped()) stopped = true;
    return best;
}

}  // namespace tuko::solver
