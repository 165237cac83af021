/*
 * Translates single characters to cell codes and back, and draws a whole board with the same
 * characters. The two directions are not exact inverses: '-' and '_' come back as ' ', and '@'
 * reads as floor with the player flag although a Start code is written '@'.
 */
#include "game/cell_text.h"

namespace tuko {

std::optional<Text_cell> Cell_of_text(char c) {
    switch (c) {
        case '#':
            return Text_cell{Wall, false};
        case ' ':
        case '-':
        case '_':
            return Text_cell{Floor, false};
        case '$':
            return Text_cell{Box, false};
        case '.':
            return Text_cell{Goal, false};
        case '*':
            return Text_cell{Box_on_goal, false};
        case '@':
            return Text_cell{Floor, true};
        case '+':
            return Text_cell{Goal, true};
        default:
            return std::nullopt;
    }
}

bool Has_text(std::int32_t code) {
    return code == Floor || code == Wall || code == Box || code == Goal || code == Start ||
           code == Box_on_goal;
}

char Text_of(std::int32_t code, bool player) {
    // With the player set, every code but Goal gives '@', so the code beneath is lost.
    if (player) return code == Goal ? '+' : '@';
    switch (code) {
        case Wall:
            return '#';
        case Box:
            return '$';
        case Goal:
            return '.';
        case Box_on_goal:
            return '*';
        case Start:
            return '@';
        default:
            return ' ';
    }
}

std::vector<std::string> Board_text(const Board_cells& board, std::int32_t player_x,
                                    std::int32_t player_y) {
    const bool placed = Is_interior(player_x, player_y);
    std::vector<std::string> rows(Board_rows, std::string(Board_columns, ' '));
    for (int y = 0; y < Board_rows; ++y)
        for (int x = 0; x < Board_columns; ++x) {
            // Left as Start, the square would show a second '@' beside the player's. Rows are
            // indexed [y][x], the board [x][y].
            const std::int32_t code = board[x][y] == Start ? Floor : board[x][y];
            rows[y][x] = Text_of(code, placed && x == player_x && y == player_y);
        }
    return rows;
}

}  // namespace tuko
