#pragma once

// What the editor tells a map maker about a level as it is drawn, before
// any search: the squares no box can ever leave for a goal, and a box that is
// already lost. Both come from the solver's own deadlock tables.

#include <array>
#include <optional>

#include "game/record_codec.h"

namespace tuko::editor {

// Squares (row by row, counted from 0) of floor from which no box can ever
// be pushed onto a goal. The player's square plays no part: a level without
// a start square has them too.
using Square_marks = std::array<bool, Level_records>;
Square_marks Dead_squares_of(const Records& level);

// A box that can never again reach a goal, or that freezes so many others
// that the level can no longer be completed; its square, if there is one.
std::optional<int> Lost_box(const Records& level);

}  // namespace tuko::editor
