#pragma once

#include <cstdint>

#include "game/game.h"
#include "game/level_source.h"

namespace tuko {

enum Direction : std::int32_t { Left = 1, Up = 2, Right = 3, Down = 4 };
enum Outcome : std::int32_t { Blocked = 0, Step = 1, Push = 2 };

// The codes of the arrow keys, as the rules take them.
enum Arrow_key : std::uint16_t {
    Arrow_left = 37,
    Arrow_up = 38,
    Arrow_right = 39,
    Arrow_down = 40
};

// The direction code of an arrow key, 0 for any other key.
std::int32_t Direction_of_key(std::uint16_t key);

// The direction code of a letter of the LURD move notation (l u r d, of either
// case: the case only tells a push from a step), 0 for any other character.
std::int32_t Direction_of_letter(char letter);

// What a move from (x, y) in direction dir would be; reads the board only.
std::int32_t Classify_move(const Game& game, std::int32_t x, std::int32_t y, std::int32_t dir);

// Carries out one move of the player: changes the board and the goal count and
// shows the two or three squares it touched. Returns true when the move was a
// push that left no goal uncovered, that is when the level is complete.
// Does nothing while the player has no interior square (no level has placed him yet).
bool Make_move(Game& game, std::int32_t dir);

// The key-down rule of the main window: ignored until play has begun, then
// an arrow key makes a move, and a completing push hands over to Level_completed.
void Key_down(Game& game, Level_source& levels, std::uint16_t key);

}  // namespace tuko
