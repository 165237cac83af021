#pragma once

// The push-optimal solver of Tuko levels. No Qt, no game state: it works on a
// copy of the board as the level loader leaves it, with the rules' own codes.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/game.h"
#include "game/record_codec.h"

namespace tuko::solver {

// A board as loaded: cells[x][y] holds tuko::Code values (any other value
// walks like floor), the ring x 0 and 8, y 0 and 7 is wall, start squares are
// already floor and the player stands at (player_x, player_y).
struct Level {
    std::int32_t cells[Board_columns][Board_rows];
    int player_x;
    int player_y;
};

// The board of a loaded game.
Level Solver_level(const Game& game);

// The reverse: the level laid on a game's board by the game's loader (the
// border rebuilt, the goals counted, each square shown), the player where the
// level has him, on a goal too.
void Lay_level(Game& game, const Level& level);

// A level as a map file holds it, laid on the board by the game's loader
// (the player on the last start square, start squares turned to floor);
// nothing when it has no start square.
std::optional<Level> Level_of_records(const Records& records);

// How many boxes the level holds, on goals or not.
int Box_count(const Level& level);

// Where a search stops short of an answer.
struct Limits {
    double max_seconds = 0;                     // 0: no limit
    std::size_t max_memory_bytes = 0;           // 0: no limit
    const std::atomic<bool>* cancel = nullptr;  // another thread sets it to stop the search
    // Bytes held by the searches that run side by side and share
    // max_memory_bytes among them: what one leaves unused another may take.
    std::atomic<std::size_t>* shared_bytes = nullptr;
};

enum class Verdict {
    Solved,
    No_solution,  // proven: no sequence of moves completes the level
    Gave_up,      // a limit of time or memory was reached first
    Cancelled,    // the cancel flag was set
};

// The limit that stopped a search short of an answer.
enum class Stopped_by {
    Nothing,  // the search ended by itself: solved, or proven without solution
    Time,
    Memory,
    Cancel,
};

struct Solution {
    Verdict verdict = Verdict::No_solution;
    bool solved = false;  // verdict == Solved
    std::string lurd;     // l u r d steps, L U R D pushes
    int pushes = 0;
    int moves = 0;               // steps and pushes together, the length of lurd
    std::uint64_t expanded = 0;  // positions (box set, player region) the search expanded
    double seconds = 0;          // wall-clock time of the search
    std::size_t peak_bytes = 0;  // the most memory the search's tables held at once
    Stopped_by stopped_by = Stopped_by::Nothing;  // set with Gave_up and Cancelled
};

// The solution with the fewest pushes and, among those, the fewest moves;
// stops with Gave_up or Cancelled when a limit is reached first. Memory that
// cannot be had gives up as the memory limit does. Large layers are expanded
// on `threads` threads, the caller's among them (fewer where the system
// starts fewer); the answer is the same on any number.
Solution Solve(const Level& level, const Limits& limits = {}, int threads = 1);

}  // namespace tuko::solver
