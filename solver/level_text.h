#pragma once

// Levels to and from the usual text form: '#' wall, ' ' '-' '_' floor, '$' box,
// '.' goal, '*' box on goal, '@' player, '+' player on a goal.

#include <optional>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace tuko::solver {

// The rows laid on the board from its top-left corner; squares the rows do
// not cover are wall. Nothing when the rows exceed 9 x 8, hold an unknown
// character or not exactly one player.
std::optional<Level> Level_from_rows(const std::vector<std::string>& rows);

// The level as text rows: walls that touch no square the player can reach
// become blank, and blank rows and columns at the edges are dropped. Codes
// without a character of their own are written as floor.
std::vector<std::string> Level_rows(const Level& level);

}  // namespace tuko::solver
