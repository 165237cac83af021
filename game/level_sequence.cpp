#include "game/level_sequence.h"

#include "game/map_file.h"
#include "game/sink.h"

namespace tuko {

void First_level(Game& game) {
    game.Map_file = Default_map_file;
    game.Level = 1;
    Load_level(game, game.Level);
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

void New_game(Game& game) {
    game.Level = 1;
    Load_level(game, game.Level);
    game.sink.Set_restart_enabled(true);
    game.sink.Set_victory_panel_visible(false);
    game.sink.Reset_victory_text();
    game.sink.Set_victory_timer_enabled(false);
}

void Restart(Game& game) {
    Load_level(game, game.Level);
}

void Load_map(Game& game, const std::string& name) {
    game.Map_file = name;
    game.Level = 1;
    Load_level(game, game.Level);
}

void Level_completed(Game& game) {
    // Equality only: a level beyond the count never reaches the final victory.
    if (game.Level == game.Level_count) {
        game.sink.Set_restart_enabled(false);
        game.sink.Set_victory_panel_visible(true);
        game.sink.Set_victory_timer_enabled(true);
        return;
    }
    game.sink.Message_box(Level_message_text, Level_message_caption);
    ++game.Level;
    Load_level(game, game.Level);
}

}  // namespace tuko
