/*
 * Turns keys and letters into directions and carries out moves on the board. Key_down filters the
 * key, Make_move asks Classify_move for the outcome and then updates board, goal count, pictures
 * and player, and a completing push goes on to Level_completed. The board never holds the player,
 * only what lies under him.
 */
#include "game/moves.h"

#include "game/level_sequence.h"
#include "game/sink.h"

namespace tuko {

namespace {

struct Delta {
    std::int32_t dx, dy;
};

// y grows downwards, so Up is -1. Any value not listed moves down, 0 included, so callers must
// drop 0 first.
Delta Delta_of(std::int32_t dir) {
    switch (dir) {
        case Left:
            return {-1, 0};
        case Up:
            return {0, -1};
        case Right:
            return {1, 0};
        default:
            return {0, 1};
    }
}

}  // namespace

std::int32_t Direction_of_key(std::uint16_t key) {
    switch (key) {
        case Arrow_left:
            return Left;
        case Arrow_up:
            return Up;
        case Arrow_right:
            return Right;
        case Arrow_down:
            return Down;
        default:
            return 0;
    }
}

std::int32_t Direction_of_letter(char letter) {
    switch (letter) {
        case 'l':
        case 'L':
            return Left;
        case 'u':
        case 'U':
            return Up;
        case 'r':
        case 'R':
            return Right;
        case 'd':
        case 'D':
            return Down;
        default:
            return 0;
    }
}

// Needs an interior square inside a walled border. The second square is read only past a box,
// which keeps it on the board: from (1, 3) going left, the wall at (0, 3) returns before x = -1
// could be read.
std::int32_t Classify_move(const Game& game, std::int32_t x, std::int32_t y, std::int32_t dir) {
    const Delta d = Delta_of(dir);
    const std::int32_t t = game.Board[x + d.dx][y + d.dy];
    if (t == Wall) return Blocked;
    if (!Holds_box(t)) return Step;
    const std::int32_t u = game.Board[x + 2 * d.dx][y + 2 * d.dy];
    if (u == Wall || Holds_box(u)) return Blocked;
    return Push;
}

bool Make_move(Game& game, std::int32_t dir) {
    // Before a level has placed the player he may stand on the border (0, 0),
    // from where a move would read outside the board.
    if (!Is_interior(game.Player_x, game.Player_y)) return false;

    const std::int32_t outcome = Classify_move(game, game.Player_x, game.Player_y, dir);
    if (outcome == Blocked) return false;

    const Delta d = Delta_of(dir);
    const std::int32_t x = game.Player_x, y = game.Player_y;
    const std::int32_t x1 = x + d.dx, y1 = y + d.dy;
    auto& p1 = game.Board[x1][y1];

    if (outcome == Step) {
        // Redraws what the player stood on, which the board still holds.
        game.sink.Show(x, y, game.Board[x][y]);
        game.sink.Show(x1, y1, p1 == Goal ? Player_on_goal_tile : Player_tile);
        game.Player_x = x1;
        game.Player_y = y1;
        return false;
    }

    const std::int32_t x2 = x1 + d.dx, y2 = y1 + d.dy;
    auto& p2 = game.Board[x2][y2];
    // p1 and p2 refer into the board, so these writes change it before the squares are shown.
    // Pushing a box from one goal to another raises Goals_left and lowers it again: 1 becomes 2,
    // then 1, and the level is not complete.
    if (p1 == Box_on_goal) {
        p1 = Goal;
        ++game.Goals_left;
    } else {
        p1 = Floor;
    }
    if (p2 == Goal) {
        p2 = Box_on_goal;
        --game.Goals_left;
    } else {
        p2 = Box;
    }
    game.sink.Show(x, y, game.Board[x][y]);
    game.sink.Show(x1, y1, p1 == Goal ? Player_on_goal_tile : Player_tile);
    game.sink.Show(x2, y2, Box);
    game.Player_x = x1;
    game.Player_y = y1;
    // Only a push can return true; a step returns false whatever the count.
    return game.Goals_left < 1;
}

void Key_down(Game& game, Level_source& levels, std::uint16_t key) {
    if (!game.Playing) return;
    const std::int32_t dir = Direction_of_key(key);
    // Other keys must stop here, because Delta_of would take 0 for a move down.
    if (dir == 0) return;
    if (Make_move(game, dir)) Level_completed(game, levels);
}

}  // namespace tuko
