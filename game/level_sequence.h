#pragma once

#include "game/game.h"
#include "game/level_source.h"

namespace tuko {

// The course of a game, its levels taken from `levels`. A failed load throws
// out of these; whatever each did before the load keeps its effect, nothing
// after it happens.

// While the main window is created: level 1, under the title.
void First_level(Game& game, Level_source& levels);
// The last steps of First_level: the title over the board, Restart off, keys
// ignored. A failed first load skips them; the window then takes them itself.
void Title_up(Game& game);
// The title picture is dismissed: play the level already on the board.
void Start_of_play(Game& game);
// Back to level 1, from play or from the victory screen.
void New_game(Game& game, Level_source& levels);
// The level in play again from its source.
void Restart(Game& game, Level_source& levels);
// The window has pointed `levels` at another map file: its level 1 is loaded.
void Load_map(Game& game, Level_source& levels);
// A push left no goal uncovered: the next level, or the final victory after the last.
void Level_completed(Game& game, Level_source& levels);

}  // namespace tuko
