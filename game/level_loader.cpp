/*
 * Lays records on the board and gathers them back from it. Both directions share
 * Square_of_record's order, and while the border and squares are written the player is kept apart
 * from the board, in Player_x and Player_y.
 */
#include "game/level_loader.h"

#include "game/sink.h"

namespace tuko {

namespace {

void Build_border(Game& game) {
    for (int x = 0; x < Board_columns; ++x) {
        game.Board[x][0] = Wall;
        game.Board[x][Board_rows - 1] = Wall;
    }
    for (int y = 0; y < Board_rows; ++y) {
        game.Board[0][y] = Wall;
        game.Board[Board_columns - 1][y] = Wall;
    }
}

void Lay_records(Game& game, const std::vector<std::int32_t>& records) {
    game.Goals_left = 0;
    // Records past the 42nd are ignored; with fewer, the remaining squares keep what they held.
    // Record 11 lands on (5, 2).
    for (std::size_t k = 0; k < records.size() && k < Level_records; ++k) {
        const auto [x, y] = Square_of_record(static_cast<int>(k));
        const std::int32_t code = records[k];
        game.Board[x][y] = code;
        game.sink.Show(x, y, code);
        // A Box_on_goal is already covered and does not count.
        if (code == Goal) ++game.Goals_left;
        // The sink has been shown Start by now; only the board turns to floor. Without a start
        // record the player keeps his earlier position.
        if (code == Start) {
            game.Player_x = x;
            game.Player_y = y;
            game.Board[x][y] = Floor;
        }
    }
}

}  // namespace

void Load_level(Game& game, const Level_read& read) {
    Build_border(game);
    if (read.level_count) game.Level_count = *read.level_count;
    if (read.found) Lay_records(game, read.records);
    if (read.failure) std::rethrow_exception(read.failure);
}

void Load_level(Game& game, const Records& records) {
    Build_border(game);
    Lay_records(game, {records.begin(), records.end()});
}

Records Records_of_interior(const Board_cells& board) {
    Records records;
    for (int k = 0; k < Level_records; ++k) {
        const auto [x, y] = Square_of_record(k);
        records[k] = board[x][y];
    }
    return records;
}

std::optional<Records> Records_of_board(const Board_cells& board, Square player) {
    // The interior test must come first, since it keeps the board index in range.
    if (!Is_interior(player.x, player.y) || board[player.x][player.y] != Floor) return std::nullopt;
    Records records = Records_of_interior(board);
    records[Record_of_square(player.x, player.y)] = Start;
    return records;
}

}  // namespace tuko
