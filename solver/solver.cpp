#include "solver/solver.h"

#include <new>
#include <utility>

#include "solver/budget.h"
#include "solver/dead_patterns.h"
#include "solver/deadlock.h"
#include "solver/layer_search.h"
#include "solver/lost_search.h"
#include "solver/lower_bound.h"
#include "solver/puzzle.h"
#include "solver/search_plan.h"

namespace tuko::solver {

namespace {

// The search tests only the boxes a push can have frozen; the start may hold
// frozen boxes of its own.
bool Dead_at_start(const Puzzle& puzzle) {
    const int spare = Count(puzzle.boxes) - Count(puzzle.goals);
    for (Mask rest = puzzle.boxes; rest != 0; rest &= rest - 1)
        if (Is_deadlocked(puzzle, puzzle.boxes, Lowest(rest), spare)) return true;
    return false;
}

// A solution taken from one search keeps the positions all the solve's
// searches expanded.
void Take(Solution& s, Solution found) {
    found.expanded = s.expanded;
    s = std::move(found);
}

// Rooms packed with boxes are solved fastest without a bound, whose cost per
// position is higher than what it saves there: their layers stay narrow,
// however many pushes the solution takes. True when that search ended the
// solve; false when it grew past its size and the bound takes over.
bool Search_without_bound(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns,
                          Budget& budget, const Search_plan& plan, Solution& s) {
    const std::uint64_t plain_nodes =
        Has_open_block(puzzle.floor) ? plan.plain_nodes / 256 : plan.plain_nodes;
    if (plain_nodes == 0) return false;
    Layer_search plain(puzzle, lower_bound, patterns, budget, plan, No_bound,
                       Layer_search::Any_moves, 0, plain_nodes, plan.plain_width);
    const Layer_search::Outcome outcome = plain.Run();
    s.expanded += plain.Expanded();
    if (outcome == Layer_search::Outcome::Solved) Take(s, plain.Rebuild());
    return outcome != Layer_search::Outcome::Too_big;
}

// A narrow search: a solution in as few pushes as the bound allows proves
// that number optimal; not solved when it finds none so short.
Solution Search_narrow(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns,
                       Budget& budget, const Search_plan& plan, int least, Solution& s) {
    if (plan.beam == 0) return {};
    Layer_search narrow(puzzle, lower_bound, patterns, budget, plan, least, Layer_search::Any_moves,
                        plan.beam);
    const Layer_search::Outcome outcome = narrow.Run();
    s.expanded += narrow.Expanded();
    if (outcome != Layer_search::Outcome::Solved) return {};
    Solution quick = narrow.Rebuild();
    return quick.pushes == least ? quick : Solution{};
}

// The pushes of some solution, from a narrow search without a bound: a bound
// that lets in every position of an optimal solution, and the fewest of
// those that a weak bound can give; No_bound when it finds none.
int Some_solution_pushes(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns,
                         Budget& budget, const Search_plan& plan, Solution& s) {
    if (plan.beam == 0) return No_bound;
    Layer_search narrow(puzzle, lower_bound, patterns, budget, plan, No_bound,
                        Layer_search::Any_moves, plan.beam);
    const Layer_search::Outcome outcome = narrow.Run();
    s.expanded += narrow.Expanded();
    return outcome == Layer_search::Outcome::Solved ? narrow.Rebuild().pushes : No_bound;
}

// Searches with a rising bound; the steps grow so that a weak bound costs
// few repeats. Where no solution takes fewer pushes than the bound (the first
// bound, or one the search before gave), a solution in that many pushes from
// a narrow search (`quick` for the first) lets the search look only for one
// with fewer moves, and without one it is the optimum. When a higher bound
// hardly lets more positions in, the bound is weak here (rooms packed with
// boxes, long levels) and the last search is bounded by the pushes of a
// solution that a narrow search finds, or by nothing when it finds none.
void Search_rising_bounds(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns,
                          Budget& budget, const Search_plan& plan, int least, Solution quick,
                          Solution& s) {
    const int parity = Pushes_parity(puzzle);
    int bound = least;
    bool proven = true;  // no solution takes fewer pushes than `bound`
    std::uint64_t last_expanded = 0;
    for (int step = 1; bound != Lower_bound::No_way && !budget.Stopped(); step *= 2) {
        if (proven && bound != least)
            quick = Search_narrow(puzzle, lower_bound, patterns, budget, plan, bound, s);
        const bool ceiling = proven && quick.solved && quick.pushes == bound;
        Layer_search search(
            puzzle, lower_bound, patterns, budget, plan, bound,
            ceiling ? static_cast<std::uint32_t>(quick.moves - 1) : Layer_search::Any_moves);
        const Layer_search::Outcome outcome = search.Run();
        s.expanded += search.Expanded();
        if (outcome == Layer_search::Outcome::Solved) Take(s, search.Rebuild());
        if (ceiling && outcome != Layer_search::Outcome::Solved &&
            outcome != Layer_search::Outcome::Stopped) {
            Take(s, quick);
            return;
        }
        if (outcome != Layer_search::Outcome::Bounded) return;
        const std::uint64_t expanded = search.Expanded();
        const bool weak = expanded >= plan.weak_from && 2 * expanded < 5 * last_expanded;
        last_expanded = expanded;
        const int next = search.Next_bound();
        bound = weak ? Some_solution_pushes(puzzle, lower_bound, patterns, budget, plan, s)
                     : std::max(next, Round_to_parity(bound + step, parity));
        proven = !weak && Round_to_parity(next, parity) >= bound;
    }
}

// Completion needs a push that leaves every goal covered: impossible without
// a box, with fewer boxes than goals, with the player off the board, or with
// boxes frozen off goals from the start.
bool May_be_solvable(const Puzzle& puzzle) {
    return puzzle.player >= 0 && puzzle.boxes != 0 && Count(puzzle.boxes) >= Count(puzzle.goals) &&
           !Dead_at_start(puzzle);
}

// The searches of a level that may have a solution, into `s`.
void Search(const Puzzle& puzzle, Budget& budget, const Search_plan& plan, Solution& s) {
    Lower_bound lower_bound(puzzle);
    // Open rooms hold few dead groups, and many live squares whose
    // tables cost more than they save in a small search; a large one, where
    // the bound is weak, gains more from them.
    Dead_patterns patterns(
        puzzle, Has_open_block(puzzle.floor) ? plan.patterns_from * 256 : plan.patterns_from);
    const int least = lower_bound.Pushes(puzzle.boxes);
    if (least == Lower_bound::No_way) return;
    // Open rooms are where corrals abound and the bound proves little.
    if (plan.lost_positions != 0 && Has_open_block(puzzle.floor)) {
        const Lost_answer lost = Search_lost(puzzle, lower_bound, budget, plan.lost_positions);
        s.expanded += lost.expanded;
        if (lost.verdict == Lost_verdict::Lost) return;
    }
    if (Search_without_bound(puzzle, lower_bound, patterns, budget, plan, s)) return;
    const Solution quick = Search_narrow(puzzle, lower_bound, patterns, budget, plan, least, s);
    Search_rising_bounds(puzzle, lower_bound, patterns, budget, plan, least, quick, s);
}

}  // namespace

Solution Solve(const Level& level, const Limits& limits, int threads) {
    Search_plan plan;
    plan.threads = threads;
    return Solve(level, limits, plan);
}

Solution Solve(const Level& level, const Limits& limits, const Search_plan& plan) {
    Budget budget(limits);
    const Puzzle puzzle = Make_puzzle(level);
    Solution s;
    try {
        if (May_be_solvable(puzzle)) Search(puzzle, budget, plan, s);
    } catch (const std::bad_alloc&) {
        budget.Out_of_memory();
    }
    if (budget.Stopped()) {
        s.verdict = budget.Reason();
        s.stopped_by = budget.Limit_reached();
    }
    s.seconds = budget.Seconds();
    s.peak_bytes = budget.Peak_bytes();
    return s;
}

}  // namespace tuko::solver
