#pragma once

// A level of a map file as the loader leaves it on the board.

#include <cstdint>
#include <optional>
#include <span>

#include "solver.h"

namespace tuko::solver {

// The 42 records of a level: 6 rows of 7 interior codes, top row first.
constexpr int Level_records = 42;
constexpr std::int32_t Start_square = 4;

// Border walls around the records; start squares become floor and the player
// stands on the last of them in reading order. Nothing without a start square.
std::optional<Level> Level_from_records(std::span<const std::int32_t, Level_records> records);

}  // namespace tuko::solver
