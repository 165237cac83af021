/*
 * Turns the flat records of one level into a board, with the player's position kept apart from the
 * cells.
 */
#include "records.h"

namespace tuko::solver {

std::optional<Level> Level_from_records(std::span<const std::int32_t, Level_records> records) {
    Level level{};
    // The loop over the records never touches the border, which stays wall.
    for (auto& column : level.cells)
        for (auto& cell : column) cell = Wall;
    bool start = false;
    for (int i = 0; i < Level_records; ++i) {
        const int x = 1 + i % 7, y = 1 + i / 7;
        level.cells[x][y] = records[i];
        if (records[i] != Start_square) continue;
        level.cells[x][y] = Floor;
        level.player_x = x;
        level.player_y = y;
        start = true;
    }
    if (!start) return std::nullopt;
    return level;
}

}  // namespace tuko::solver
