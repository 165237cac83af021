#pragma once

// The one place where the editor meets the libraries beside it: the solver with
// its limits, the text reader and writer, the safe file writer, and loading a
// level exactly as the game loads it. Everything else in the editor goes
// through these names.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "record_codec.h"

namespace tuko::editor {

struct Search_limits {
    double max_seconds = 0;                     // 0: no limit
    std::size_t max_memory_bytes = 0;           // 0: no limit
    const std::atomic<bool>* cancel = nullptr;  // set by another thread to stop the search
};

enum class Search_end { Solved, No_solution, Gave_up, Cancelled };

struct Search_result {
    Search_end end = Search_end::Gave_up;
    std::string lurd;  // l u r d steps, L U R D pushes
    int pushes = 0;
    int moves = 0;
    double seconds = 0;
};

// The optimal solution of a level (fewest pushes, then fewest moves), within
// the limits. The level must have a start square.
Search_result Search(const Records& level, const Search_limits& limits);

// A new level from the generator with its optimal solution, nothing when no
// attempt within the limits gave one.
struct Generated_level {
    Records level;
    Search_result solution;
};
std::optional<Generated_level> Generate_level(int boxes, std::uint32_t seed,
                                              const Search_limits& limits);

// Puts the level on the game's board through the game's own loader, with its
// show requests going to game.sink: a level plays in the editor exactly as in
// the game.
void Load_records(Game& game, const Records& level);

// Text in and out: the standard text form, read and written by the game's own
// text format (game/text_format.h): Import_text, Level_text.

// Replaces the file with the bytes through a temporary file in the same
// folder, synced and renamed, so that the old file stays whole until the new
// one is. Throws std::runtime_error with one line naming the cause.
void Write_file_safely(const std::string& path, std::string_view bytes);

}  // namespace tuko::editor
