/*
 * Turns rows of text into a level and a level back into trimmed rows. Reading puts the first
 * character at column 0, row 0 and refuses text that doesn't fit. Writing drops walls away from
 * the reachable floor and the blank margins, so reading the rows back can give a shifted level.
 */
#include "solver/level_text.h"

#include <algorithm>
#include <string_view>

#include "game/cell_text.h"
#include "solver/puzzle.h"

namespace tuko::solver {

std::optional<Level> Level_from_rows(const std::vector<std::string>& rows) {
    if (rows.size() > Board_rows) return std::nullopt;
    Level level{};
    // Squares the text doesn't reach, past a short row's end or below the last row, stay walls.
    for (auto& column : level.cells) std::fill(std::begin(column), std::end(column), Wall);
    int players = 0;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        if (rows[y].size() > Board_columns) return std::nullopt;
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const std::optional<Text_cell> cell = Cell_of_text(rows[y][x]);
            if (!cell) return std::nullopt;
            level.cells[x][y] = cell->code;
            if (cell->player) {
                ++players;
                level.player_x = x;
                level.player_y = y;
            }
        }
    }
    if (players != 1) return std::nullopt;
    return level;
}

std::vector<std::string> Level_rows(const Level& level) {
    const Puzzle puzzle = Make_puzzle(level);
    // With no player square to flood from, all floor counts as inside.
    const Mask inside = puzzle.player < 0 ? puzzle.floor : Flood(puzzle.floor, puzzle.player);
    auto near_inside = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Is_interior(x + dx, y + dy) && Has(inside, Square_of(x + dx, y + dy)))
                    return true;
        return false;
    };

    std::vector<std::string> rows = Board_text(level.cells, level.player_x, level.player_y);
    // Diagonal neighbours count too, so a room's corners keep their '#'.
    for (int y = 0; y < Board_rows; ++y)
        for (int x = 0; x < Board_columns; ++x)
            if (!Is_interior(x, y) || level.cells[x][y] == Wall)
                rows[y][x] = near_inside(x, y) ? '#' : ' ';

    auto blank = [](const std::string& r) { return r.find_first_not_of(' ') == std::string::npos; };
    while (!rows.empty() && blank(rows.back())) rows.pop_back();
    while (!rows.empty() && blank(rows.front())) rows.erase(rows.begin());
    std::size_t left = Board_columns;
    for (const auto& r : rows) left = std::min(left, r.find_first_not_of(' '));
    for (auto& r : rows) {
        r.erase(0, left);
        // A blank row between others gives npos, and npos + 1 wraps to 0, so it becomes empty.
        r.erase(r.find_last_not_of(' ') + 1);
    }
    return rows;
}

}  // namespace tuko::solver
