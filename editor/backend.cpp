#include "editor/backend.h"

#include <stdexcept>

#include "game/level_loader.h"
#include "solver/cores.h"
#include "solver/generator.h"
#include "solver/solver.h"

namespace tuko::editor {

solver::Solution Search(const Records& level, const solver::Limits& limits) {
    const auto board = solver::Level_of_records(level);
    if (!board) throw std::invalid_argument("the level has no start square");
    // The verdict comes sooner with every core the editor may use.
    return solver::Solve(*board, limits, solver::Cores_available());
}

std::optional<Generated_level> Generate_level(int boxes, std::uint32_t seed,
                                              const solver::Limits& limits) {
    solver::Generate_options options;
    options.boxes = boxes;
    options.seed = seed;
    options.attempts = 12;
    return Generate_level(options, limits);
}

std::optional<Generated_level> Generate_level(const solver::Generate_options& options,
                                              const solver::Limits& limits) {
    bool stopped = false;
    const auto made = solver::Generate(options, limits, stopped);
    if (!made || !made->solution.solved) return std::nullopt;
    // A map file marks the start on floor; a start on a goal has no code.
    const auto records =
        Records_of_board(made->level.cells, {made->level.player_x, made->level.player_y});
    if (!records) return std::nullopt;
    return Generated_level{*records, made->solution};
}

}  // namespace tuko::editor
