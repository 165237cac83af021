// Writes generated candidates for the hard benchmark set and the end of the
// default set: many boxes in rooms of up to 32 squares, long solutions. The
// rooms are tried on every core; each line of progress goes to the error stream.
//
//   tuko_make_hard_levels SEED BOXES [MIN_PUSHES [ATTEMPTS [DEEPEN_STEPS
//                         [MAX_FLOOR [MAX_PULL_POSITIONS [MAX_SECONDS
//                         [CLIMB_STEPS [THREADS [FROM]]]]]]]]]
//
// FROM: a file holding the rows of a level whose floor and goals every room
// starts from.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "solver/generator.h"
#include "solver/level_text.h"

int main(int argc, char** argv) {
    using namespace tuko::solver;
    if (argc < 3) {
        std::cerr
            << "usage: tuko_make_hard_levels SEED BOXES [MIN_PUSHES [ATTEMPTS [DEEPEN_STEPS "
               "[MAX_FLOOR [MAX_PULL_POSITIONS [MAX_SECONDS [CLIMB_STEPS [THREADS [FROM]]]]]]]]]\n";
        return 2;
    }
    Generate_options o;
    o.seed = static_cast<std::uint32_t>(std::atoi(argv[1]));
    o.boxes = std::atoi(argv[2]);
    o.min_pushes = argc > 3 ? std::atoi(argv[3]) : 60;
    o.attempts = argc > 4 ? std::atoi(argv[4]) : 3;
    o.improve_steps = argc > 5 ? std::atoi(argv[5]) : 3000;
    o.starts_per_room = 2;
    const int max_floor = argc > 6 ? std::atoi(argv[6]) : 32;
    o.max_pull_positions = argc > 7 ? std::strtoul(argv[7], nullptr, 10) : 400000;
    const double seconds = argc > 8 ? std::atof(argv[8]) : 900;
    o.climb_steps = argc > 9 ? std::atoi(argv[9]) : 0;
    o.threads = argc > 10 ? std::atoi(argv[10]) : 1;
    o.room = {2 * o.boxes + 4, max_floor};
    if (argc > 11) {
        std::ifstream in(argv[11]);
        std::vector<std::string> rows;
        for (std::string row; std::getline(in, row);)
            if (!row.empty() && row[0] != ';') rows.push_back(row);
        o.from = Level_from_rows(rows);
        if (!o.from) {
            std::cerr << argv[11] << ": not a level\n";
            return 2;
        }
    }
    o.progress = [](const Generate_progress& p) {
        std::cerr << "rooms " << p.attempts << ", best " << p.best_pushes << " pushes\n";
    };
    bool stopped = false;
    const auto g = Generate(o, Limits{seconds, std::size_t{1536} << 20, nullptr}, stopped);
    if (stopped) std::cout << "; seed " << o.seed << ": stopped at the limits\n";
    if (!g) {
        std::cout << "; seed " << o.seed << ": no level\n";
        return 1;
    }
    std::cout << "; seed " << o.seed << ", " << o.boxes << " boxes, " << g->solution.pushes
              << " pushes, " << g->solution.moves << " moves\n";
    for (const auto& row : Level_rows(g->level)) std::cout << row << "\n";
    std::cout << "; solution: " << g->solution.lurd << "\n";
    return 0;
}
