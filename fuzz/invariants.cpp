/*
 * Checks a Game against the rules that play must keep and words the first broken one as a message.
 * Broken_invariant goes from the border to the player's square to the goal count, while
 * Checking_sink collects its findings as the game runs, for the caller to look at afterwards.
 */
#include "fuzz/invariants.h"

namespace tuko::fuzz {

namespace {

std::string Square(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

std::string Broken_border(const Game& game) {
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y)
            if (!Is_interior(x, y) && game.Board[x][y] != Wall)
                return "border square " + Square(x, y) + " holds " +
                       std::to_string(game.Board[x][y]);
    return {};
}

std::string Broken_invariant(const Game& game) {
    if (auto broken = Broken_border(game); !broken.empty()) return broken;

    // Has to come before the lookup below, which uses the player's position as an index into
    // Board.
    if (!Is_interior(game.Player_x, game.Player_y))
        return "player outside the interior at " + Square(game.Player_x, game.Player_y);
    const std::int32_t under = game.Board[game.Player_x][game.Player_y];
    if (under == Wall || under == Box || under == Box_on_goal)
        return "player at " + Square(game.Player_x, game.Player_y) + " stands on code " +
               std::to_string(under);

    int goals = 0;
    // A goal under a box has the code Box_on_goal and is not counted: three goals with one covered
    // must give a Goals_left of 2.
    for (int x = 1; x <= Interior_columns; ++x)
        for (int y = 1; y <= Interior_rows; ++y)
            if (game.Board[x][y] == Goal) ++goals;
    if (goals != game.Goals_left)
        return "Goals_left " + std::to_string(game.Goals_left) + " but " + std::to_string(goals) +
               " uncovered goals";
    return {};
}

void Checking_sink::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    ++shows;
    if (n == Start) start_shown = true;
    if (!Is_interior(x, y) && problem.empty())
        problem = "show request for " + Square(x, y) + " outside the interior";
}

}  // namespace tuko::fuzz
