#pragma once

// What the editor asks of the libraries beside it beyond their plain calls:
// a level's records searched and generated.

#include <cstdint>
#include <optional>

#include "game/record_codec.h"
#include "solver/generator.h"
#include "solver/solver.h"

namespace tuko::editor {

// The optimal solution of a level as a map file holds it (fewest pushes, then
// fewest moves), within the limits, on every core the editor may use. The
// level must have a start square.
solver::Solution Search(const Records& level, const solver::Limits& limits);

// A new level from the generator with its optimal solution, nothing when no
// attempt within the limits gave one that a map file can hold.
struct Generated_level {
    Records level;
    solver::Solution solution;
};
std::optional<Generated_level> Generate_level(int boxes, std::uint32_t seed,
                                              const solver::Limits& limits);
// The same with all of the generator's settings.
std::optional<Generated_level> Generate_level(const solver::Generate_options& options,
                                              const solver::Limits& limits);

}  // namespace tuko::editor
