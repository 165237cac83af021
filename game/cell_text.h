#pragma once

// The one table between the characters of the standard text form of
// box-pushing levels and the cell codes: '#' wall, ' ' floor ('-' and '_'
// too), '$' box, '.' goal, '*' box on a goal, '@' the player on floor, '+' the
// player on a goal.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"

namespace tuko {

// The code a board character stands for, with `player` set for '@' and '+'
// (whose square is then floor or goal). Nothing for a character that is no board character.
struct Text_cell {
    std::int32_t code;
    bool player;
};
std::optional<Text_cell> Cell_of_text(char c);

// Whether the text form has a character for the code.
bool Has_text(std::int32_t code);

// The character of a square: the player standing on `code` when `player` is
// set, else the code itself (a start square is '@'); a code without a
// character of its own is written as floor.
char Text_of(std::int32_t code, bool player);

// The whole board as text, one row of 9 characters from the top: each square's
// character, the player drawn where he stands if that is inside the walls. A
// start square is written as floor: on a board the player stands for it.
std::vector<std::string> Board_text(const Board_cells& board, std::int32_t player_x,
                                    std::int32_t player_y);

}  // namespace tuko
