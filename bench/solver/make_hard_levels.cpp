// Writes generated candidates for the hard benchmark set and the end of the
// default set: many boxes in rooms of up to 32 squares, long solutions. The
// rooms are tried on every core; each line of progress goes to the error stream.
//
//   tuko_make_hard_levels SEED BOXES [MIN_PUSHES [ATTEMPTS [DEEPEN_STEPS
//                         [MAX_FLOOR [MAX_PULL_POSITIONS [MAX_SECONDS
//                         [CLIMB_STEPS [THREADS [FROM [ROUNDS [MAX_BOXES [ANY_START]]]]]]]]]]]]
//
// FROM: a file holding the rows of a level whose floor and goals every room
// starts from, or - for new rooms. ROUNDS: climbs one after the other, each
// from the farthest level so far, with the next seed. MAX_BOXES: the climb
// may add goals and boxes up to this many. ANY_START: 1 climbs to the farthest
// start even with boxes on goals.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "solver/generator.h"
#include "solver/level_text.h"

namespace {

using namespace tuko::solver;

Generate_options Options_of(int argc, char** argv) {
    Generate_options o;
    o.seed = static_cast<std::uint32_t>(std::atoi(argv[1]));
    o.boxes = std::atoi(argv[2]);
    o.min_pushes = argc > 3 ? std::atoi(argv[3]) : 60;
    o.attempts = argc > 4 ? std::atoi(argv[4]) : 3;
    o.improve_steps = argc > 5 ? std::atoi(argv[5]) : 3000;
    o.starts_per_room = 2;
    const int max_floor = argc > 6 ? std::atoi(argv[6]) : 32;
    o.max_pull_positions = argc > 7 ? std::strtoul(argv[7], nullptr, 10) : 400000;
    o.climb_steps = argc > 9 ? std::atoi(argv[9]) : 0;
    o.threads = argc > 10 ? std::atoi(argv[10]) : 1;
    o.room = {2 * o.boxes + 4, max_floor};
    o.max_boxes = argc > 13 ? std::atoi(argv[13]) : 0;
    o.climb_to_any_start = argc > 14 && std::atoi(argv[14]) == 1;
    o.progress = [](const Generate_progress& p) {
        std::cerr << "rooms " << p.attempts << ", best " << p.best_pushes << " pushes\n";
    };
    return o;
}

std::optional<Level> Read_level(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);)
        if (!row.empty() && row[0] != ';') rows.push_back(row);
    return Level_from_rows(rows);
}

void Print(const Generated& g, std::uint32_t seed) {
    std::cout << "; seed " << seed << ", " << Box_count(g.level) << " boxes, " << g.solution.pushes
              << " pushes, " << g.solution.moves << " moves\n";
    for (const auto& row : Level_rows(g.level)) std::cout << row << "\n";
    std::cout << "; solution: " << g.solution.lurd << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tuko_make_hard_levels SEED BOXES [MIN_PUSHES [ATTEMPTS [DEEPEN_STEPS "
                     "[MAX_FLOOR [MAX_PULL_POSITIONS [MAX_SECONDS [CLIMB_STEPS [THREADS [FROM "
                     "[ROUNDS [MAX_BOXES [ANY_START]]]]]]]]]]]]\n";
        return 2;
    }
    Generate_options o = Options_of(argc, argv);
    const double seconds = argc > 8 ? std::atof(argv[8]) : 900;
    if (argc > 11 && std::string(argv[11]) != "-") {
        o.from = Read_level(argv[11]);
        if (!o.from) {
            std::cerr << argv[11] << ": not a level\n";
            return 2;
        }
    }
    const int rounds = argc > 12 ? std::atoi(argv[12]) : 1;
    std::optional<Generated> best;
    std::uint32_t best_seed = o.seed;
    for (int round = 0; round < rounds; ++round, ++o.seed) {
        bool stopped = false;
        const auto g = Generate(o, Limits{seconds, std::size_t{1536} << 20, nullptr}, stopped);
        if (stopped) std::cout << "; seed " << o.seed << ": stopped at the limits\n";
        if (!g || (best && g->solution.pushes < best->solution.pushes)) continue;
        best = g;
        best_seed = o.seed;
        o.from = g->level;
        if (rounds > 1) std::cerr << "round " << round + 1 << ": " << g->solution.pushes << "\n";
    }
    if (!best) {
        std::cout << "; seed " << best_seed << ": no level\n";
        return 1;
    }
    Print(*best, best_seed);
    return 0;
}
