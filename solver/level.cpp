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

std::optional<Level> Level_of_records(const Records& records) {
    Level level;
    for (auto& column : level.cells)
        for (std::int32_t& cell : column) cell = Wall;
    bool start = false;
    for (int k = 0; k < Level_records; ++k) {
        const int x = k % Interior_columns + 1, y = k / Interior_columns + 1;
        level.cells[x][y] = records[k];
        if (records[k] == Start) {
            level.cells[x][y] = Floor;
            level.player_x = x;
            level.player_y = y;
            start = true;
        }
    }
    if (!start) return std::nullopt;
    return level;
}

}  // namespace tuko::solver
