#pragma once

#include <string>

#include "game/game.h"

namespace tuko {

// The default map file, looked for in the current directory.
inline constexpr const char* Default_map_file = "mups.mp";
inline constexpr const char* Level_message_text = "Вы победили";
inline constexpr const char* Level_message_caption = "Ура!!!";

// The course of a game. A failed load throws out of these; whatever each did
// before the load keeps its effect, nothing after it happens.

// While the main window is created: level 1 of the default file, under the title.
void First_level(Game& game);
// The last steps of First_level: the title over the board, Restart off, keys
// ignored. A failed first load skips them; the window then takes them itself.
void Title_up(Game& game);
// The title picture is dismissed: play the level already on the board.
void Start_of_play(Game& game);
// Back to level 1 of the current map file, from play or from the victory screen.
void New_game(Game& game);
// The level in play again from the file.
void Restart(Game& game);
// Another map file, the one the player chose in the window; its level 1 is loaded.
void Load_map(Game& game, const std::string& name);
// A push left no goal uncovered: the next level, or the final victory after the last.
void Level_completed(Game& game);

}  // namespace tuko
