// How far the solver's search is from the fewest positions that any search
// of its kind could expand. For each level of the default set, or of the
// levels of the text file given, it goes breadth-first by pushes from the
// start, boxes kept off dead squares and nothing else dropped, and counts the
// positions before the first layer with a solved one. Among them it counts
// the live ones: those from which the solved position can still be reached,
// found by pulling the boxes back from their goals, and the fewest pushes
// each still needs.
//
// A search that proves its answer optimal layer by layer, as the solver does,
// must expand every live position with fewer pushes than the optimum, however
// good its dead tests are; one with a lower bound must expand every live
// position whose pushes and bound do not pass the optimum; and even a perfect
// bound leaves those on a solution of fewest pushes, among which the fewest
// moves are found. Beside those floors stands what the solver expanded, and
// the optimum it found, which must be the one found here.
//
//   tuko_search_floor [FILE]
//
// Exits with 1 when the solver's optimum differs or no level can be read.

#include <cstdio>
#include <iostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/solver/bench_levels.h"
#include "solver/lower_bound.h"
#include "solver/position_tables.h"
#include "solver/pull_search.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace {

using namespace tuko;
using namespace tuko::solver;

// Past this many positions in one search a level is reported as too large.
constexpr std::size_t Most_positions = 4'000'000;

using Position = Pull_position;  // the boxes and the player's region
using Position_set = std::unordered_set<Key>;
// The fewest pushes from a position to the solved one.
using Pushes_left = std::unordered_map<Key, int>;

Key Position_key(const Position& p) {
    return Key_of(p.boxes, Lowest(p.region));
}

Position Make_position(const Puzzle& puzzle, Mask boxes, int player) {
    return {boxes, Flood(puzzle.floor & ~boxes, player)};
}

// Every position from which the solved one can be reached, with the fewest
// pushes that take it there: the pulls back from the goals, breadth-first.
// False when there were too many.
bool Live_positions(const Puzzle& puzzle, Pushes_left& live) {
    return Farthest_positions(puzzle.floor, puzzle.goals, Most_positions, 1 << 30,
                              [&live](const std::vector<Position>& layer, int pulls) {
                                  for (const Position& p : layer)
                                      live.emplace(Position_key(p), pulls);
                              })
        .complete;
}

struct Search_counts {
    const char* not_solved = nullptr;  // why not, or null when solved
    int optimum = 0;                   // pushes
    // Before the optimum: the positions reached, the live ones, those of them
    // within the lower bound and those on a solution of fewest pushes.
    std::size_t reached = 0, live = 0, live_within_bound = 0, on_best_path = 0;
};

// Counts one layer's positions into `counts`.
void Count_layer(const std::vector<Position>& layer, int pushes, const Pushes_left& live,
                 Lower_bound& lower_bound, Search_counts& counts) {
    counts.reached += layer.size();
    for (const Position& p : layer) {
        const auto found = live.find(Position_key(p));
        if (found == live.end()) continue;
        ++counts.live;
        if (pushes + lower_bound.Pushes(p.boxes) <= counts.optimum) ++counts.live_within_bound;
        if (pushes + found->second == counts.optimum) ++counts.on_best_path;
    }
}

Search_counts Count_positions(const Puzzle& puzzle) {
    Search_counts counts;
    if (puzzle.player < 0) {
        counts.not_solved = "no start square";
        return counts;
    }
    Pushes_left live;
    Position_set seen;
    counts.not_solved = "too many positions";
    if (!Live_positions(puzzle, live)) return counts;
    std::vector<std::vector<Position>> layers{{Make_position(puzzle, puzzle.boxes, puzzle.player)}};
    seen.insert(Position_key(layers[0][0]));
    bool solved = false;
    while (!solved && !layers.back().empty() && seen.size() <= Most_positions) {
        std::vector<Position> next;
        for (const Position& p : layers.back()) {
            const Mask free = puzzle.floor & ~p.boxes;
            for (int d = 0; d < Direction_count; ++d)
                for (Mask at = Push_squares(free, p.boxes, Offset[d]) & p.region; at != 0;
                     at &= at - 1) {
                    const int box = Lowest(at) + Offset[d], to = box + Offset[d];
                    if (!Has(puzzle.live, to)) continue;
                    const Mask boxes = p.boxes ^ Bit(box) ^ Bit(to);
                    if ((puzzle.goals & ~boxes) == 0) solved = true;
                    const Position child = Make_position(puzzle, boxes, box);
                    if (seen.insert(Position_key(child)).second) next.push_back(child);
                }
        }
        layers.push_back(std::move(next));
    }
    if (!solved) {
        if (layers.back().empty()) counts.not_solved = "no solution";
        return counts;
    }
    counts.not_solved = nullptr;
    counts.optimum = static_cast<int>(layers.size()) - 1;
    Lower_bound lower_bound(puzzle);
    for (int pushes = 0; pushes < counts.optimum; ++pushes)
        Count_layer(layers[pushes], pushes, live, lower_bound, counts);
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Level> levels;
    if (argc > 1) {
        for (const bench::Titled_level& t : bench::Titled_levels(argv[1]))
            levels.push_back(t.level);
        if (levels.empty()) {
            std::cerr << "tuko_search_floor: no level read from " << argv[1] << "\n";
            return 1;
        }
    } else {
        levels = bench::Default_set();
    }
    Search_counts total;
    std::uint64_t expanded = 0;
    bool same = true;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const Puzzle puzzle = Make_puzzle(levels[n]);
        const Search_counts counts = Count_positions(puzzle);
        if (counts.not_solved != nullptr) {
            std::printf("level %zu: %s\n", n + 1, counts.not_solved);
            continue;
        }
        const Solution s = Solve(levels[n], {60, std::size_t{1} << 30, nullptr});
        same = same && s.solved && s.pushes == counts.optimum;
        std::printf(
            "level %zu: %d pushes (solver: %d); before them %zu positions reached, %zu live, "
            "%zu live within the lower bound, %zu on a solution of fewest pushes; the solver "
            "expanded %llu\n",
            n + 1, counts.optimum, s.pushes, counts.reached, counts.live, counts.live_within_bound,
            counts.on_best_path, static_cast<unsigned long long>(s.expanded));
        total.reached += counts.reached;
        total.live += counts.live;
        total.live_within_bound += counts.live_within_bound;
        total.on_best_path += counts.on_best_path;
        expanded += s.expanded;
    }
    std::printf(
        "in all: %zu positions reached, %zu live, %zu live within the lower bound, %zu on a "
        "solution of fewest pushes; the solver expanded %llu\n",
        total.reached, total.live, total.live_within_bound, total.on_best_path,
        static_cast<unsigned long long>(expanded));
    return same ? 0 : 1;
}
