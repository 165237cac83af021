#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/cell_text.h"
#include "game/game.h"
#include "game/record_codec.h"
#include "game/text_format.h"
#include "solver/solver.h"
#include "tools/tuko-map/number.h"
#include "tools/tuko-map/tool_error.h"

namespace tuko::map_tool {

using Args = std::vector<std::string>;

int Info(const Args& args);
int Export(const Args& args);
int Import(const Args& args);
int Play(const Args& args);
int Solve(const Args& args);
int Generate(const Args& args);

// A level number from the command line (digits only; the file's range is
// checked when the level is loaded).
std::int32_t Parse_level(const std::string& text);

// The directions of a LURD move string, one per letter; Tool_error names the
// first letter that is no move.
std::vector<std::int32_t> Parse_moves(const std::string& moves);

// A map file that the commands read. Loading goes through the game's own
// loader, so the tool sees a level exactly as the game does.
class Map_file_view {
  public:
    // Unless `note_unused_tail` is false, the first level used brings a note on
    // stderr of records or bytes after the last whole level, which the game
    // does not use either.
    explicit Map_file_view(std::string path, bool note_unused_tail = true);

    std::int32_t Level_count() const { return level_count_; }
    std::int64_t Size() const { return size_; }

    // The level's records as the file holds them (start squares included).
    Records Read_records(std::int32_t level) const;
    // The level on a board, as the game loads it.
    void Load(Game& game, std::int32_t level) const;

  private:
    void Check_level(std::int32_t level) const;
    void Note_unused_tail() const;

    std::string path_;
    std::int64_t size_ = 0;
    std::int32_t level_count_ = 0;
    mutable bool tail_noted_ = false;
};

}  // namespace tuko::map_tool
