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
// Exits with 1 when the solver's optimum differs or a file cannot be read.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/solver/bench_levels.h"
#include "solver/lower_bound.h"
#include "solver/position_tables.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace {

using namespace tuko;
using namespace tuko::solver;

// Past this many positions in one search a level is reported as too large.
constexpr std::size_t Most_positions = 4'000'000;

struct Position {
    Mask boxes = 0;
    Mask region = 0;  // the player's
};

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
// pushes that take it there: breadth-first from each placement of the boxes
// on the goals with the player in any area left free, pulling the boxes
// back. False when there were too many.
bool Live_positions(const Puzzle& puzzle, Pushes_left& live) {
    std::vector<Position> todo;
    int pulls = 0;
    const auto reach = [&](const Position& p) {
        if (live.emplace(Position_key(p), pulls).second) todo.push_back(p);
    };
    for (Mask rest = puzzle.floor & ~puzzle.goals; rest != 0;) {
        const Position solved = Make_position(puzzle, puzzle.goals, Lowest(rest));
        reach(solved);
        rest &= ~solved.region;
    }
    for (std::size_t next = 0; next < todo.size() && live.size() <= Most_positions; ++next) {
        const Position p = todo[next];
        pulls = live.at(Position_key(p)) + 1;
        const Mask free = puzzle.floor & ~p.boxes;
        for (int d = 0; d < Direction_count; ++d) {
            // The player beside a box, with free floor behind him, steps back
            // and pulls it along.
            const int step = Offset[d];
            for (Mask pulled = p.boxes & Shifted(p.region, step) & Shifted(free, 2 * step);
                 pulled != 0; pulled &= pulled - 1) {
                const int box = Lowest(pulled);
                reach(Make_position(puzzle, p.boxes ^ Bit(box) ^ Bit(box + step), box + 2 * step));
            }
        }
    }
    return live.size() <= Most_positions;
}

struct Search_counts {
    const char* not_solved = "no start square";  // why not, or null when solved
    int optimum = 0;                             // pushes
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
        if (!std::ifstream(argv[1])) {
            std::cerr << "tuko_search_floor: cannot read " << argv[1] << "\n";
            return 1;
        }
        for (const bench::Titled_level& t : bench::Titled_levels(argv[1]))
            levels.push_back(t.level);
    } else {
        levels = bench::Default_set();
    }
    Search_counts total;
    std::uint64_t expanded = 0;
    bool same = true;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const Puzzle puzzle = Make_puzzle(levels[n]);
        const Search_counts counts = puzzle.player < 0 ? Search_counts{} : Count_positions(puzzle);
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
