#include <algorithm>
#include <cctype>
#include <iostream>

#include "game/moves.h"
#include "game/null_sink.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

namespace {

void Print_board(const Game& game, bool codes) {
    if (codes) {
        for (int y = 1; y <= Interior_rows; ++y)
            for (int x = 1; x <= Interior_columns; ++x)
                std::cout << game.Board[x][y] << (x == Interior_columns ? "\n" : " ");
        return;
    }
    // A level without a start square leaves the player off the board: he is
    // drawn only where he stands inside it.
    for (const std::string& row : Board_text(game.Board, game.Player_x, game.Player_y))
        std::cout << row << "\n";
}

}  // namespace

std::vector<std::int32_t> Parse_moves(const std::string& moves) {
    std::vector<std::int32_t> directions;
    directions.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::int32_t dir = Direction_of_letter(moves[i]);
        if (dir == 0)
            throw Tool_error(
                "move " + std::to_string(i + 1) + " is '" +
                Quoted(moves.substr(i, std::max<std::size_t>(1, Character_length(moves, i)))) +
                "': moves are the letters l, u, r, d (upper or lower case)");
        directions.push_back(dir);
    }
    return directions;
}

// Replays moves through the game's own key rule and prints where they lead.
int Play(const Args& all) {
    Args args = all;
    bool codes = false;
    if (!args.empty() && args[0] == "--codes") {
        codes = true;
        args.erase(args.begin());
    }
    if (args.size() != 3) throw Tool_error("usage: tuko-map play [--codes] FILE LEVEL MOVES");
    const std::vector<std::int32_t> moves = Parse_moves(args[2]);

    const Map_file_view file(args[0]);
    Null_sink sink;
    Game game{sink};
    file.Load(game, Parse_level(args[1]));
    game.Playing = true;

    std::size_t completed_at = 0;
    for (std::size_t i = 0; i < moves.size() && completed_at == 0; ++i) {
        // The game's move rule, stopping where the window would hand over to Level_completed.
        if (Make_move(game, moves[i])) completed_at = i + 1;
    }

    Print_board(game, codes);
    std::cout << "goals_left " << game.Goals_left << "\n"
              << "player " << game.Player_x << " " << game.Player_y << "\n";
    if (completed_at) {
        std::cout << "completed at move " << completed_at << "\n";
        return 0;
    }
    std::cout << "not completed\n";
    return 1;
}

}  // namespace tuko::map_tool
