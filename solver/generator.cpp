#include "solver/generator.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "solver/budget.h"
#include "solver/climb.h"
#include "solver/cores.h"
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

// 20 pushes in 6 box lines with 2 box changes score 20 + 12 + 6 = 38.
int Score(const Generated& g) {
    return g.solution.pushes + 2 * g.box_lines + 3 * g.box_changes;
}

// Dead ends that neither the player nor a box ever enters become wall; the
// solution stays valid and optimal, as walls only take options away.
Mask Without_unused_dead_ends(Mask floor, Mask used) {
    // Filling the end of a corridor can turn the square before it into a dead end, so this repeats
    // until no unused one is left.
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
    // Budget takes a limit of 0 or less as no time limit, so time that has run out must stay above
    // zero: 10 s allowed and 10.2 s spent gives 0.000001, not -0.2.
    if (limits.max_seconds > 0)
        left.max_seconds = std::max(1e-6, limits.max_seconds - budget.Seconds());
    return left;
}

// Solved, or nothing; a solve that a limit stopped stops the generator too.
std::optional<Solution> Solved(const Level& level, const Limits& limits, Budget& budget,
                               Stopped_by& stopped) {
    Solution s = Solve(level, Remaining(limits, budget));
    if (s.verdict == Verdict::Gave_up || s.verdict == Verdict::Cancelled) stopped = s.stopped_by;
    if (!s.solved) return std::nullopt;
    return s;
}

std::optional<Generated> Try_start(Mask floor, Mask goals, const Pull_position& start,
                                   Random& random, const Limits& limits, Budget& budget,
                                   Stopped_by& stopped) {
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

// Goals on `count` squares of the floor taken at random.
Mask Random_goals(Mask floor, int count, Random& random) {
    std::vector<int> squares = Squares_of(floor);
    random.Shuffle(squares);
    Mask goals = 0;
    for (int i = 0; i < count; ++i) goals |= Bit(squares[i]);
    return goals;
}

// The room a search starts from: the given level's, or a new one with goals
// at random; false when there is none to use.
bool Start_room(const Generate_options& options, Random& random, Mask& floor, Mask& goals) {
    if (options.from) {
        const Puzzle puzzle = Make_puzzle(*options.from);
        floor = puzzle.floor;
        goals = puzzle.goals;
        return goals != 0 && Roomy(floor, Count(goals));
    }
    // Rooms too small for the boxes are not built only to be thrown away.
    Room_limits limits = options.room;
    limits.min_floor = std::max(limits.min_floor, 2 * options.boxes + 2);
    floor = Build_room(random, limits);
    if (!Roomy(floor, options.boxes)) return false;
    goals = Random_goals(floor, options.boxes, random);
    return true;
}

// The best level of a room with its goals: the farthest starts of the pull
// search solved, the best-scoring one kept.
std::optional<Generated> Best_of_room(Mask floor, Mask goals, const Generate_options& options,
                                      Random& random, const Limits& limits, Budget& budget,
                                      Stopped_by& stopped) {
    Pull_result pulls =
        Farthest_positions(floor, goals, options.max_pull_positions, options.max_pushes);
    if (!pulls.complete || pulls.depth < options.min_pushes) return std::nullopt;
    std::vector<std::vector<Pull_position>*> sets = {&pulls.farthest};
    if (pulls.clear_depth < pulls.depth) sets.push_back(&pulls.farthest_clear);
    std::optional<Generated> best;
    for (auto* positions : sets) {
        random.Shuffle(*positions);
        const int starts = static_cast<int>(std::min<std::size_t>(
            static_cast<std::size_t>(options.starts_per_room), positions->size()));
        for (int i = 0; i < starts && stopped == Stopped_by::Nothing; ++i) {
            auto g = Try_start(floor, goals, (*positions)[i], random, limits, budget, stopped);
            if (!g || g->solution.pushes < options.min_pushes) continue;
            if (!best || g->score > best->score) best = g;
        }
    }
    return best;
}

// Where the levels of a room go as they are found.
using Level_found = std::function<void(Generated&& level)>;

// A room, deepened or climbed, and its levels: while it climbs, the level of
// each farther room from one start (by randomness of its own, from
// `own_seed` and the step, so that the climb goes the same way), so that a
// search stopped mid-climb keeps it; last, unless stopped, the best level of
// the room it ends in.
void Room_levels(const Generate_options& options, Random& random, std::uint32_t own_seed,
                 const Limits& limits, Budget& budget, Stopped_by& stopped,
                 const Level_found& found) {
    Mask floor = 0, goals = 0;
    if (!Start_room(options, random, floor, goals)) return;
    Deepen(floor, goals, options, random, budget);
    if (options.climb_steps > 0) {
        Generate_options one_start = options;
        one_start.starts_per_room = 1;
        const auto farther = [&](Mask f, Mask g, int step) {
            Random own(own_seed ^ (static_cast<std::uint32_t>(step + 1) * 0x85ebca6bu));
            auto level = Best_of_room(f, g, one_start, own, limits, budget, stopped);
            if (level) found(std::move(*level));
            return stopped == Stopped_by::Nothing;
        };
        Climb(floor, goals, options, random, budget, farther);
    }
    if (stopped != Stopped_by::Nothing || !budget.Go_on_now()) return;
    auto level = Best_of_room(floor, goals, options, random, limits, budget, stopped);
    if (level) found(std::move(*level));
}

// What the rooms tried side by side share: the next room to try, the best
// level so far (of the lowest room among equal scores, so that the answer
// does not depend on which thread found it first), whether it changed since
// the last report, the rooms done and the threads still running.
struct Shared_search {
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> stop{false};
    int next = 0, done = 0, running = 0;
    Stopped_by stopped_by = Stopped_by::Nothing;
    std::optional<Generated> best;
    int best_room = 0;
    bool improved = false;
};

// The first limit reached is the one told.
void Stop_search(Shared_search& shared, Stopped_by reason) {
    if (shared.stopped_by == Stopped_by::Nothing) shared.stopped_by = reason;
    shared.stop = true;
}

void Offer(Shared_search& shared, Generated&& level, int room) {
    const std::lock_guard<std::mutex> lock(shared.mutex);
    const bool better = !shared.best || level.score > shared.best->score ||
                        (level.score == shared.best->score && room < shared.best_room);
    if (!better) return;
    shared.best = std::move(level);
    shared.best_room = room;
    shared.improved = true;
    shared.changed.notify_all();
}

// A room of its own seed; its levels go to the shared best as they come. One
// that runs out of memory stops them all, as a memory limit would: the best
// level so far is kept, and no thread dies of it.
void Try_room(const Generate_options& options, int room, const Limits& limits,
              Shared_search& shared, Stopped_by& stopped_by) {
    const std::uint32_t seed = options.seed * 0x9e3779b1u + static_cast<std::uint32_t>(room);
    Random random(seed);
    Budget budget(limits);
    try {
        Room_levels(options, random, seed, limits, budget, stopped_by,
                    [&](Generated&& level) { Offer(shared, std::move(level), room); });
        if (budget.Stopped()) stopped_by = budget.Limit_reached();
    } catch (const std::bad_alloc&) {
        stopped_by = Stopped_by::Memory;
    }
}

void Try_rooms(const Generate_options& options, const Limits& limits, Shared_search& shared) {
    for (;;) {
        int room = 0;
        {
            const std::lock_guard<std::mutex> lock(shared.mutex);
            if (shared.next >= options.attempts || shared.stop) break;
            room = shared.next++;
        }
        Stopped_by stopped_by = Stopped_by::Nothing;
        Try_room(options, room, limits, shared, stopped_by);
        const std::lock_guard<std::mutex> lock(shared.mutex);
        if (stopped_by != Stopped_by::Nothing) Stop_search(shared, stopped_by);
        ++shared.done;
        shared.changed.notify_all();
    }
    const std::lock_guard<std::mutex> lock(shared.mutex);
    --shared.running;
    shared.changed.notify_all();
}

// Up to `threads` workers, counted in `running` before each one starts so
// that the wait sees none end before it began. A thread the system refuses
// ends the starting: the rooms go to those that run, which gives the same
// level. None at all is an error.
std::vector<std::thread> Start_workers(int threads, const Generate_options& options,
                                       const Limits& each, Shared_search& shared) {
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        {
            const std::lock_guard<std::mutex> lock(shared.mutex);
            ++shared.running;
        }
        try {
            pool.emplace_back(Try_rooms, std::cref(options), each, std::ref(shared));
        } catch (const std::system_error&) {
            const std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.running;
            if (pool.empty()) throw;
            break;
        }
    }
    return pool;
}

Generate_progress Progress_of(int attempts, const std::optional<Generated>& best) {
    if (!best) return {attempts, 0, 0};
    return {attempts, best->solution.pushes, best->score};
}

// Rooms on several threads; this one reports progress and passes on the
// caller's clock and cancel flag, by which every thread stops.
std::optional<Generated> Generate_side_by_side(const Generate_options& options,
                                               const Limits& limits, Stopped_by& stopped_by) {
    const int threads = options.threads > 0 ? options.threads : Cores_available();
    Shared_search shared;
    Limits each = limits;
    each.cancel = &shared.stop;
    Budget clock(limits);
    // A search cancelled or out of time before it starts tries no room, as
    // on one thread; the threads see the caller's flag only through `stop`.
    if (!clock.Go_on_now()) {
        stopped_by = clock.Limit_reached();
        return std::nullopt;
    }
    std::vector<std::thread> pool = Start_workers(threads, options, each, shared);
    int reported = 0;
    std::unique_lock<std::mutex> lock(shared.mutex);
    while (shared.running > 0) {
        shared.changed.wait_for(lock, std::chrono::milliseconds(20));
        if (!clock.Go_on_now()) Stop_search(shared, clock.Limit_reached());
        // A report for each room done, and one when a climb under way found a better level.
        while ((reported < shared.done || shared.improved) && options.progress) {
            if (reported < shared.done) ++reported;
            shared.improved = false;
            const Generate_progress p = Progress_of(reported, shared.best);
            lock.unlock();
            options.progress(p);
            lock.lock();
        }
    }
    lock.unlock();
    for (std::thread& t : pool) t.join();
    stopped_by = shared.stopped_by;
    return std::move(shared.best);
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
        // The unknown-letter test must come first, as Offset has no entry for Direction_count.
        if (d == Direction_count || !Has(puzzle.floor, player + Offset[d])) break;
        player += Offset[d];
        shape.used |= Bit(player);
        // Whether a move is a push is decided by the box on the square entered, not by which of
        // the two letters was given.
        const int box = box_at[player];
        if (box < 0) continue;
        if (!Has(puzzle.floor, player + Offset[d])) break;
        box_at[player] = -1;
        box_at[player + Offset[d]] = box;
        shape.used |= Bit(player + Offset[d]);
        pushed[box] = true;
        // One box pushed right twice and then up, then another pushed right, makes 3 lines and 1
        // change. Walking between pushes leaves the last box and direction alone, so it does not
        // break a line.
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
    Stopped_by stopped_by = Stopped_by::Nothing;
    auto best = Generate(options, limits, stopped_by);
    stopped = stopped_by != Stopped_by::Nothing;
    return best;
}

namespace {

// One round: the rooms one after the other, or side by side.
std::optional<Generated> Generate_round(const Generate_options& options, const Limits& limits,
                                        Stopped_by& stopped_by) {
    if (options.threads != 1) return Generate_side_by_side(options, limits, stopped_by);
    Budget budget(limits);
    Random random(options.seed);
    std::optional<Generated> best;
    int attempt = 0;
    // Each level found, if better than the best so far, becomes the best, and
    // is reported at once: a climb may run long.
    const auto found = [&](Generated&& level) {
        if (best && level.score <= best->score) return;
        best = std::move(level);
        if (options.progress) options.progress(Progress_of(attempt, best));
    };
    try {
        for (; attempt < options.attempts; ++attempt) {
            if (stopped_by != Stopped_by::Nothing || !budget.Go_on_now()) break;
            Room_levels(options, random, options.seed + static_cast<std::uint32_t>(attempt), limits,
                        budget, stopped_by, found);
            if (options.progress) options.progress(Progress_of(attempt + 1, best));
        }
    } catch (const std::bad_alloc&) {
        stopped_by = Stopped_by::Memory;
        return best;
    }
    if (budget.Stopped()) stopped_by = budget.Limit_reached();
    return best;
}

}  // namespace

// Round after round, each from the floor and goals of the best level so far
// with the next seed; the rooms are counted on from round to round.
std::optional<Generated> Generate(const Generate_options& options, const Limits& limits,
                                  Stopped_by& stopped_by) {
    stopped_by = Stopped_by::Nothing;
    if (options.boxes < 1) return std::nullopt;
    Budget clock(limits);
    Generate_options round = options;
    std::optional<Generated> best;
    for (int r = 0; r < std::max(1, options.rounds); ++r) {
        round.seed = options.seed + static_cast<std::uint32_t>(r);
        // The level reported is the best of all rounds so far.
        if (options.progress)
            round.progress = [&options, &best, r](const Generate_progress& p) {
                Generate_progress all = p;
                all.attempts += r * options.attempts;
                if (best && best->score >= p.best_score)
                    all = {all.attempts, best->solution.pushes, best->score};
                options.progress(all);
            };
        auto g = Generate_round(round, Remaining(limits, clock), stopped_by);
        if (g && (!best || g->score > best->score)) best = std::move(g);
        if (stopped_by != Stopped_by::Nothing) break;
        if (best) round.from = best->level;
    }
    return best;
}

}  // namespace tuko::solver
