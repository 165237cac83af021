// The loader under arbitrary map files (their bytes in memory) and level
// numbers, and moves from what it loads.
#include <cstring>
#include <memory>

#include "files/map_file.h"
#include "fuzz/checks.h"
#include "fuzz/invariants.h"
#include "game/level_loader.h"
#include "game/moves.h"
#include "game/record_codec.h"

namespace tuko::fuzz {

using namespace tuko::files;

namespace {

// Reads the fuzzer's input front to back; past its end every byte is 0.
class Input {
  public:
    // Keeps the pointer without copying, so the bytes must outlive this object.
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Low byte first: 01 00 00 00 gives 1 and FF FF FF FF gives -1, so negative level numbers are
    // tried too. The bytes are joined unsigned, so that the top one does not shift into a sign
    // bit.
    std::int32_t Int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{Byte()} << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    // Returns fewer than `count` bytes when the input ends first; Rest relies on this by asking
    // for the whole size.
    std::string Bytes(std::size_t count) {
        std::string out;
        while (count-- > 0 && at_ < size_) out += static_cast<char>(data_[at_++]);
        return out;
    }
    std::string Rest() { return Bytes(size_); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// `index` counts records from the start of the file, from 0. It is not checked here: the caller
// must know that the file holds the record.
std::int32_t Record(const std::string& file, std::int64_t index) {
    return Decode_record(reinterpret_cast<const unsigned char*>(file.data()) +
                         Record_bytes * index);
}

// What a reload must bring back: board, player and goal count. The board is compared as raw bytes,
// which is exact for an array of integers.
struct Snapshot {
    std::int32_t board[Board_columns][Board_rows];
    std::int32_t player_x, player_y, goals_left;

    explicit Snapshot(const Game& g)
        : player_x(g.Player_x), player_y(g.Player_y), goals_left(g.Goals_left) {
        std::memcpy(board, g.Board, sizeof board);
    }
    bool operator==(const Snapshot& o) const {
        return std::memcmp(board, o.board, sizeof board) == 0 && player_x == o.player_x &&
               player_y == o.player_y && goals_left == o.goals_left;
    }
};

// The board a complete load must leave: the level's records as the file holds
// them, start squares as floor, the player on the last of them.
std::string Compare_with_file(const Game& game, const std::string& file, std::int32_t level) {
    // Level 1 starts at record 0, level 3 at 2 * Level_records. Widened before the multiplication,
    // so that a large level number does not overflow 32 bits.
    const std::int64_t first = (std::int64_t{level} - 1) * Level_records;
    // Stays (0, 0) if the records hold no start square; Check_loader calls this only after the
    // sink was shown one.
    std::int32_t start_x = 0, start_y = 0;
    for (int k = 0; k < Level_records; ++k) {
        const auto [x, y] = Square_of_record(k);
        std::int32_t code = Record(file, first + k);
        if (code == Start) {
            start_x = x;
            start_y = y;
            code = Floor;
        }
        if (game.Board[x][y] != code)
            return "square (" + std::to_string(x) + ", " + std::to_string(y) + ") holds " +
                   std::to_string(game.Board[x][y]) + ", the file " + std::to_string(code);
    }
    if (game.Player_x != start_x || game.Player_y != start_y)
        return "player not on the last start square";
    return {};
}

// The squares Classify_move reads for a move must be on the board.
bool Reads_stay_on_board(const Game& game, std::int32_t dir) {
    // Indexed by direction from 1 to 4, entry 0 being no move. From (5, 5), direction 1 leads to
    // (4, 5), 2 to (5, 4), 3 to (6, 5) and 4 to (5, 6).
    const int dx[] = {0, -1, 0, 1, 0}, dy[] = {0, 0, -1, 0, 1};
    const int x1 = game.Player_x + dx[dir], y1 = game.Player_y + dy[dir];
    auto on_board = [](int x, int y) {
        return x >= 0 && x < Board_columns && y >= 0 && y < Board_rows;
    };
    if (!on_board(x1, y1)) return false;
    const std::int32_t t = game.Board[x1][y1];
    // The square beyond matters only when the first one holds a box that would be pushed there.
    if (t == Wall || !Holds_box(t)) return true;
    return on_board(x1 + dx[dir], y1 + dy[dir]);
}

}  // namespace

// The border and Level_count are checked even after a failed load; the board, the moves and the
// reload only after a complete load that showed a start square.
std::string Check_loader(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const std::int32_t level = in.Int32();
    // The inner call runs first and takes the count byte, so at most 255 moves follow.
    const std::string moves = in.Bytes(in.Byte());
    const std::string file = in.Rest();

    Checking_sink sink;
    // On the heap, so that a read before the board hits a red zone.
    auto game = std::make_unique<Game>(sink);

    bool complete = true;
    try {
        // Only Map_file_error counts as a refusal; another exception leaves this function and ends
        // up as a finding.
        Load_level(*game, Read_map_level_of(file, level));
    } catch (const Map_file_error&) {
        complete = false;
    }
    if (!sink.problem.empty()) return sink.problem;
    if (auto broken = Broken_border(*game); !broken.empty()) return "after a load: " + broken;

    // Rounds down: a file of two and a half levels counts as 2, and its level 3 must fail to load.
    const std::int64_t levels = static_cast<std::int64_t>(file.size()) / Level_bytes;
    if (game->Level_count != levels)
        return "Level_count " + std::to_string(game->Level_count) + " for a file of " +
               std::to_string(levels) + " levels";
    // Tested both ways: a level within the file must load and one outside it, such as 0 or -1,
    // must not.
    if (complete != (level >= 1 && level <= levels))
        return std::string(complete ? "loaded" : "failed to load") + " level " +
               std::to_string(level) + " of " + std::to_string(levels);
    if (!complete || !sink.start_shown) return {};

    if (auto wrong = Compare_with_file(*game, file, level); !wrong.empty()) return wrong;
    if (auto broken = Broken_invariant(*game); !broken.empty()) return "after the load: " + broken;
    // Taken before the first move, for the comparison with the reload at the end.
    const Snapshot loaded(*game);

    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Bytes 0, 1, 2, 3 give directions 1 to 4, and 4 gives 1 again. Without the unsigned cast
        // a byte above 127 could be negative, and so could its remainder.
        const std::int32_t dir = static_cast<unsigned char>(moves[i]) % 4 + 1;
        if (!Reads_stay_on_board(*game, dir)) return "a move would read outside the board";
        // Asked before Make_move, which changes the board the answer depends on.
        const bool push = Classify_move(*game, game->Player_x, game->Player_y, dir) == Push;
        const bool completed = Make_move(*game, dir);
        if (!sink.problem.empty()) return "move " + std::to_string(i + 1) + ": " + sink.problem;
        if (auto broken = Broken_invariant(*game); !broken.empty())
            return "after move " + std::to_string(i + 1) + ": " + broken;
        // Completion belongs to the push that covers the last goal: a plain step on a board with
        // no goals left must not report it.
        if (completed != (push && game->Goals_left == 0))
            return "move " + std::to_string(i + 1) + " reported completion wrongly";
    }

    // A restart loads the same board whatever the moves left on it.
    try {
        Load_level(*game, Read_map_level_of(file, level));
    } catch (const Map_file_error& e) {
        // The same bytes and level number have loaded once already, so here a refusal is a
        // finding.
        return std::string("the reload failed: ") + e.what();
    }
    if (!(Snapshot(*game) == loaded)) return "a reload differs from the first load";
    return {};
}

}  // namespace tuko::fuzz
