#include <algorithm>

#include "game/level_loader.h"
#include "game/null_sink.h"
#include "solver/solver.h"

namespace tuko::solver {

Level Solver_level(const Game& game) {
    Level level;
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) level.cells[x][y] = game.Board[x][y];
    level.player_x = game.Player_x;
    level.player_y = game.Player_y;
    return level;
}

void Lay_level(Game& game, const Level& level) {
    Load_level(game, Records_of_interior(level.cells));
    game.Player_x = level.player_x;
    game.Player_y = level.player_y;
}

int Box_count(const Level& level) {
    return tuko::Box_count(Records_of_interior(level.cells));
}

std::optional<Level> Level_of_records(const Records& records) {
    if (std::find(records.begin(), records.end(), Start) == records.end()) return std::nullopt;
    // Laid by the game's own loader, so that the solver sees the level as the game does.
    Null_sink sink;
    Game game{sink};
    Load_level(game, records);
    return Solver_level(game);
}

}  // namespace tuko::solver
