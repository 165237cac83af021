#pragma once

#include "game.h"

namespace tuko {

// The default map file, looked for in the current directory.
inline constexpr const char* Default_map_file = "mups.mp";
inline constexpr const char* Level_message_text = "Вы победили";
inline constexpr const char* Level_message_caption = "Ура!!!";

// The course of a game. A failed load throws out of these; whatever each did
// before the load keeps its effect, nothing after it happens.

// While the main window is created: level 1 of the default file, under the title.
void First_level(Game& game);
// The title picture is dismissed: play the level already on the board.
void Start_of_play(Game& game);
// Back to level 1 of the current map file, from play or from the victory screen.
void New_game(Game& game);
// The level in play again from the file.
void Restart(Game& game);
// Another map file through the open dialog; its level 1 is loaded.
void Load_map(Game& game);
// A push left no goal uncovered: the next level, or the final victory after the last.
void Win(Game& game);

}  // namespace tuko
