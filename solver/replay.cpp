/*
 * Lays the level into a game and classifies each move before making it, so that a faulty letter is
 * reported by its number without being played.
 */
#include "solver/replay.h"

#include <cctype>

#include "game/moves.h"
#include "game/null_sink.h"

namespace tuko::solver {

Replay_result Replay(const Level& level, std::string_view lurd) {
    Null_sink sink;
    Game game{sink};
    Lay_level(game, level);
    game.Playing = true;

    for (std::size_t i = 0; i < lurd.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::int32_t dir = Direction_of_letter(lurd[i]);
        if (dir == 0 || !Is_interior(game.Player_x, game.Player_y)) return {0, number};
        const std::int32_t outcome = Classify_move(game, game.Player_x, game.Player_y, dir);
        const bool written_as_push = std::isupper(static_cast<unsigned char>(lurd[i])) != 0;
        // An R that only steps is as faulty as an r that pushes.
        if (outcome == Blocked || written_as_push != (outcome == Push)) return {0, number};
        if (Make_move(game, dir)) return {number, 0};
    }
    // The letters ran out, or there were none: both numbers stay 0.
    return {};
}

}  // namespace tuko::solver
