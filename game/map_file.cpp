/*
 * Loads one level straight from the map file onto the board, in a single pass that decodes, stores
 * and shows each record. It reads the level's bytes in one call but checks record by record that
 * they arrived, so a short file leaves its readable squares laid before the throw.
 */
#include "game/map_file.h"

#include "files/map_reader.h"
#include "game/record_codec.h"
#include "game/sink.h"

namespace tuko {

using files::Io_read_beyond_end;
using files::Map_file_error;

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

}  // namespace

void Load_level(Game& game, std::int32_t level) {
    Build_border(game);

    files::Map_reader file(game.Map_file);

    // Both divisions round down: 400 bytes hold 100 records, which count as 2 whole levels.
    const std::int64_t records = file.Size() / 4;
    const std::int64_t levels = records / Level_records;
    game.Level_count = levels > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(levels);

    // Skip the earlier levels by seeking; 64-bit arithmetic for any level number.
    const std::int64_t skipped = (std::int64_t{level} - 1) * Level_records;
    // With those 100 records, level 3 passes (84 skipped) and fails only after laying 16 squares,
    // while level 4 (126 skipped) throws here, before the goal count is reset.
    if (level < 1 || records < skipped) throw Map_file_error(Io_read_beyond_end);
    file.Seek(skipped * 4);

    game.Goals_left = 0;

    unsigned char bytes[Level_bytes];
    int read_error = 0;
    const std::int64_t got = file.Read(bytes, Level_bytes, read_error);
    for (int k = 0; k < Level_records; ++k) {
        // Record k needs bytes up to 4 * (k + 1): with 64 bytes read, k = 15 is laid and k = 16
        // throws. A read error is held back until this point.
        if (Record_bytes * (k + 1) > got)
            throw read_error ? Map_file_error::System(read_error)
                             : Map_file_error(Io_read_beyond_end);
        const std::int32_t x = k % Interior_columns + 1;
        const std::int32_t y = k / Interior_columns + 1;
        const std::int32_t code = Decode_record(bytes + Record_bytes * k);
        game.Board[x][y] = code;
        game.sink.Show(x, y, code);
        if (code == Goal) ++game.Goals_left;
        if (code == Start) {
            game.Player_x = x;
            game.Player_y = y;
            game.Board[x][y] = Floor;
        }
    }

    file.Close();
}

}  // namespace tuko
