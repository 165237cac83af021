#pragma once

// The map file's record encoding: each cell code is a little-endian signed
// 32-bit integer, 42 of them to a level, levels back to back, no header.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/board.h"

namespace tuko {

constexpr int Record_bytes = 4;
// Bytes in one level of a map file.
constexpr std::int64_t Level_bytes = std::int64_t{Record_bytes} * Level_records;

// One level as the map file holds it: the 6 rows of 7 codes, top row first,
// start squares included.
using Records = std::array<std::int32_t, Level_records>;

// The boxes of a level, those on goals too.
inline int Box_count(const Records& level) {
    return static_cast<int>(std::count_if(level.begin(), level.end(), Holds_box));
}

std::int32_t Decode_record(const unsigned char* bytes);
void Encode_record(std::int32_t code, unsigned char* bytes);

// The bytes of levels written one after another, as a map file holds them.
std::string Encode_levels(const std::vector<Records>& levels);

}  // namespace tuko
