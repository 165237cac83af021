#pragma once

// The levels the solver's benchmark programs read: the default set, loaded as
// the game loads it, and the titled levels of a text file.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/map_file.h"
#include "game/level_loader.h"
#include "game/null_sink.h"
#include "game/text_format.h"
#include "solver/solver.h"

namespace tuko::bench {

inline std::vector<solver::Level> Default_set() {
    Null_sink sink;
    Game game{sink};
    std::vector<solver::Level> levels;
    Load_level(game, files::Read_map_level(TUKO_DEFAULT_MAP, 1));
    for (std::int32_t n = 1; n <= game.Level_count; ++n) {
        Load_level(game, files::Read_map_level(TUKO_DEFAULT_MAP, n));
        levels.push_back(solver::Solver_level(game));
    }
    return levels;
}

struct Titled_level {
    std::string title;
    solver::Level level;
};

// Empty when the file cannot be read.
inline std::vector<Titled_level> Titled_levels(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Titled_level> levels;
    for (const Text_level& t : Read_text(text.str()).levels)
        if (const auto level = solver::Level_of_records(t.records))
            levels.push_back({t.title, *level});
    return levels;
}

}  // namespace tuko::bench
