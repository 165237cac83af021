/*
 * Moves the game between title, play, next level and victory by setting Level and Playing and
 * telling the sink what to show. Each load goes through Load, which reads game.Level, so the
 * number must be set before it.
 */
#include "game/level_sequence.h"

#include "game/level_loader.h"
#include "game/sink.h"

namespace tuko {

namespace {

void Load(Game& game, Level_source& levels) {
    Load_level(game, levels.Read(game.Level));
}

}  // namespace

void First_level(Game& game, Level_source& levels) {
    game.Level = 1;
    Load(game, levels);
    Title_up(game);
}

void Title_up(Game& game) {
    game.sink.Raise_title();
    game.Playing = false;
    game.sink.Set_restart_enabled(false);
}

void Start_of_play(Game& game) {
    game.sink.Hide_title();
    game.sink.Set_restart_enabled(true);
    game.Playing = true;
}

void New_game(Game& game, Level_source& levels) {
    game.Level = 1;
    Load(game, levels);
    game.sink.Set_restart_enabled(true);
    game.sink.Set_victory_panel_visible(false);
    game.sink.Reset_victory_text();
    game.sink.Set_victory_timer_enabled(false);
}

void Restart(Game& game, Level_source& levels) {
    Load(game, levels);
}

void Load_map(Game& game, Level_source& levels) {
    game.Level = 1;
    Load(game, levels);
}

// With Level_count 3, completing level 2 loads level 3, and completing level 3 shows the victory
// panel and loads nothing.
void Level_completed(Game& game, Level_source& levels) {
    // Equality only: a level beyond the count never reaches the final victory.
    if (game.Level == game.Level_count) {
        game.sink.Set_restart_enabled(false);
        game.sink.Set_victory_panel_visible(true);
        game.sink.Set_victory_timer_enabled(true);
        return;
    }
    game.sink.Level_message();
    // Raised before the load, so after a failed load Restart asks for the new level, not the
    // finished one.
    ++game.Level;
    Load(game, levels);
}

}  // namespace tuko
