#include "editor/backend.h"

#include <stdexcept>

#include "solver/generator.h"
#include "solver/solver.h"

namespace tuko::editor {

solver::Solution Search(const Records& level, const solver::Limits& limits) {
    const auto board = solver::Level_of_records(level);
    if (!board) throw std::invalid_argument("the level has no start square");
    return solver::Solve(*board, limits);
}

std::optional<Generated_level> Generate_level(int boxes, std::uint32_t seed,
                                              const solver::Limits& limits) {
    solver::Generate_options options;
    options.boxes = boxes;
    options.seed = seed;
    options.attempts = 12;
    bool stopped = false;
    const auto made = solver::Generate(options, limits, stopped);
    if (!made || !made->solution.solved) return std::nullopt;
    Generated_level out;
    for (int y = 1; y <= Interior_rows; ++y)
        for (int x = 1; x <= Interior_columns; ++x)
            out.level[(y - 1) * Interior_columns + (x - 1)] = made->level.cells[x][y];
    // A map file marks the start on floor; a start on a goal has no code.
    auto& start =
        out.level[(made->level.player_y - 1) * Interior_columns + made->level.player_x - 1];
    if (start != Floor) return std::nullopt;
    start = Start;
    out.solution = made->solution;
    return out;
}

}  // namespace tuko::editor
