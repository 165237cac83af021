#pragma once

#include <cstdint>

#include "files/map_file_error.h"
#include "game/game.h"

namespace tuko {

// Bytes in one level of a map file: 42 little-endian 32-bit records.
constexpr std::int64_t Level_bytes = 4 * Level_records;

// Loads level `level` of game.Map_file onto the board, showing every square as
// it is read. Throws Map_file_error; what a failure leaves behind depends on the
// step at which it happens (border always rebuilt, then Level_count, then the
// cells read so far).
void Load_level(Game& game, std::int32_t level);

}  // namespace tuko
