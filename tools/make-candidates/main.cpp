// Fills a file with candidate levels for the default set: runs the generator
// over a fixed plan of seeds and sizes, keeps the best levels spread from the
// easiest to the hardest, and writes them as text sorted by optimal pushes.
//
//   tuko_make_candidates OUT.xsb [COUNT]

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "solver/generator.h"
#include "solver/level_text.h"

namespace {

using namespace tuko::solver;

// One row of the plan: `seeds` runs of the generator with the same settings, each run under a seed
// of its own. A max_pushes of 1 << 30 is in practice no bound.
struct Plan_step {
    int boxes;
    int seeds;
    int attempts;
    int improve_steps;
    int max_pushes;
    Room_limits room;
};

// From one-box rooms that teach the push up to deepened rooms with many boxes.
const Plan_step Plan[] = {
    {1, 12, 6, 0, 3, {8, 14}},           {1, 12, 10, 0, 8, {10, 18}},
    {2, 16, 20, 0, 12, {12, 22}},        {2, 12, 30, 100, 1 << 30, {14, 26}},
    {3, 16, 30, 100, 1 << 30, {14, 28}}, {4, 12, 8, 300, 1 << 30, {16, 30}},
    {5, 8, 3, 700, 1 << 30, {16, 30}},   {6, 4, 2, 700, 1 << 30, {18, 30}},
    {7, 6, 30, 0, 1 << 30, {20, 32}},    {8, 6, 30, 0, 1 << 30, {22, 32}},
};

std::string Title(const Generated& g, int boxes) {
    return std::to_string(boxes) + (boxes == 1 ? " box, " : " boxes, ") +
           std::to_string(g.solution.pushes) + " pushes, " + std::to_string(g.solution.moves) +
           " moves";
}

// `count` levels spread over the range of pushes, the best score near each step of it.
std::vector<const Generated*> Spread(const std::vector<Generated>& all, int count) {
    // These point into `all`, which must not grow or move while the result is in use.
    std::vector<const Generated*> left;
    for (const auto& g : all) left.push_back(&g);
    std::vector<const Generated*> chosen;
    if (left.empty()) return chosen;
    auto pushes = [](const Generated* g) { return g->solution.pushes; };
    const auto [lo, hi] = std::minmax_element(
        left.begin(), left.end(), [&](auto a, auto b) { return pushes(a) < pushes(b); });
    // Read out before the loop, since erasing from `left` invalidates both iterators.
    const int low = pushes(*lo), high = pushes(*hi);
    for (int i = 0; i < count && !left.empty(); ++i) {
        // With pushes from 3 to 43 and a count of 5 the targets are 3, 13, 23, 33 and 43. A count
        // of 1 takes the hardest, which also avoids dividing by zero.
        const double target = low + (high - low) * (count > 1 ? i / double(count - 1) : 1.0);
        // Distance to the target decides first and the score only breaks ties: at target 13,
        // levels of 12 and 14 pushes are equally near, so the higher score wins.
        auto better = [&](const Generated* a, const Generated* b) {
            const double da = std::abs(pushes(a) - target), db = std::abs(pushes(b) - target);
            return da != db ? da < db : a->score > b->score;
        };
        auto it = std::min_element(left.begin(), left.end(), better);
        chosen.push_back(*it);
        // A level is taken once at most; when there are fewer than `count`, all are chosen.
        left.erase(it);
    }
    // Picks can come out of order: once the 6-push level is gone, a slightly higher target may
    // find 3 nearer than 9.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](auto a, auto b) { return pushes(a) < pushes(b); });
    return chosen;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tuko_make_candidates OUT.xsb [COUNT]\n";
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : 40;

    std::vector<Generated> all;
    // Used as a set of the rows already met; the mapped number means nothing.
    std::map<std::vector<std::string>, int> seen;
    std::vector<int> boxes_list;
    // Runs on across the steps: the first takes seeds 1 to 12, the second 13 to 24. Changing
    // `seeds` in one row therefore changes the levels of every later row.
    std::uint32_t seed = 1;
    for (const Plan_step& step : Plan)
        for (int i = 0; i < step.seeds; ++i, ++seed) {
            Generate_options o;
            o.seed = seed;
            o.boxes = step.boxes;
            o.attempts = step.attempts;
            o.improve_steps = step.improve_steps;
            o.max_pushes = step.max_pushes;
            o.room = step.room;
            auto g = Generate(o);
            // A run may give no level, and of levels with identical rows the first is kept.
            if (!g || !seen.emplace(Level_rows(g->level), 0).second) continue;
            std::cerr << "seed " << seed << ": " << step.boxes << " boxes, " << g->solution.pushes
                      << " pushes, " << g->solution.moves << " moves\n";
            all.push_back(*g);
            // Grows in step with `all`, so one index serves both.
            boxes_list.push_back(step.boxes);
        }

    std::ofstream out(argv[1]);
    const std::vector<const Generated*> chosen = Spread(all, count);
    out << "; Candidate levels made by tuko_make_candidates, sorted by optimal pushes.\n";
    for (std::size_t n = 0; n < chosen.size(); ++n) {
        const Generated& g = *chosen[n];
        // The chosen pointers lead into `all`, so subtracting its start gives the level's index.
        const int boxes = boxes_list[&g - all.data()];
        out << "\n; " << n + 1 << " " << Title(g, boxes) << "\n";
        for (const auto& row : Level_rows(g.level)) out << row << "\n";
        out << "; solution: " << g.solution.lurd << "\n";
    }
    // A file that could not be opened leaves the stream failed, so that too ends here with 2.
    return out ? 0 : 2;
}
