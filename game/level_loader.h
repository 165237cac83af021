#pragma once

#include <optional>

#include "game/game.h"
#include "game/level_source.h"
#include "game/record_codec.h"

namespace tuko {

// Lays a level on the board as it was read, showing every square laid. In
// order: the border is always rebuilt, then Level_count set once the source was
// opened, then, once the level was found, the goal count restarted and the
// records read laid one by one (the player on the last start square, which
// becomes floor). A failure of the read is thrown after that.
void Load_level(Game& game, const Level_read& read);

// Lays a whole level held in memory; Level_count is left as it is.
void Load_level(Game& game, const Records& records);

// The reverse of the loader: a board's interior as records, row by row, which
// Load_level(game, records) lays back square for square.
Records Records_of_interior(const Board_cells& board);

// A board with the player on it as a map file holds it: the interior's
// records with the player's square as the start square. Nothing when the
// player stands outside the interior or on anything but floor (a player on a
// goal has no code of its own).
std::optional<Records> Records_of_board(const Board_cells& board, Square player);

}  // namespace tuko
