#include <iostream>

#include "null_sink.h"
#include "tool.h"

namespace tuko::map_tool {

solver::Level Solver_level(const Game& game) {
    solver::Level board;
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) board.cells[x][y] = game.Board[x][y];
    board.player_x = game.Player_x;
    board.player_y = game.Player_y;
    return board;
}

// The push-optimal solution of a level, loaded exactly as the game loads it.
int Solve(const Args& args) {
    if (args.size() != 2) throw Tool_error("usage: tuko-map solve FILE LEVEL");
    const Map_file_view file(args[0]);
    const std::int32_t level = Parse_level(args[1]);
    Null_sink sink;
    Game game{sink};
    file.Load(game, level);
    if (!Is_interior(game.Player_x, game.Player_y))
        throw Tool_error(args[0] + ": level " + std::to_string(level) + " has no start square");

    const solver::Solution solution = solver::Solve(Solver_level(game));
    if (!solution.solved) {
        std::cout << "no solution\n";
        return 1;
    }
    std::cout << solution.lurd << "\n"
              << "pushes " << solution.pushes << " moves " << solution.moves << "\n";
    return 0;
}

}  // namespace tuko::map_tool
