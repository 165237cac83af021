#include "editor/level_checks.h"

#include <algorithm>

#include "game/board.h"
#include "solver/deadlock.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace tuko::editor {

namespace {

// The level as the solver reads it; a level without a start square gets one
// on its first floor square, since neither check depends on the player.
std::optional<solver::Level> Solver_level_of(Records level) {
    if (std::find(level.begin(), level.end(), Start) == level.end()) {
        const auto floor = std::find(level.begin(), level.end(), Floor);
        if (floor == level.end()) return std::nullopt;
        *floor = Start;
    }
    return solver::Level_of_records(level);
}

int Solver_square_of_record(int record) {
    const Square square = tuko::Square_of_record(record);
    return solver::Square_of(square.x, square.y);
}

}  // namespace

Square_marks Dead_squares_of(const Records& level) {
    Square_marks marks{};
    const auto board = Solver_level_of(level);
    if (!board) return marks;
    const solver::Square_map dead = solver::Dead_squares(*board);
    for (int square = 0; square < Level_records; ++square)
        marks[square] = dead.at[Square_of_record(square).x][Square_of_record(square).y] &&
                        (level[square] == Floor || level[square] == Start || level[square] == Box);
    return marks;
}

std::optional<int> Lost_box(const Records& level) {
    const auto board = Solver_level_of(level);
    if (!board) return std::nullopt;
    const solver::Puzzle puzzle = solver::Make_puzzle(*board);
    const int spare = solver::Count(puzzle.boxes) - solver::Count(puzzle.goals);
    if (spare < 0 || puzzle.goals == 0) return std::nullopt;  // said otherwise, or done at once
    for (int square = 0; square < Level_records; ++square)
        if (Holds_box(level[square]) &&
            solver::Is_deadlocked(puzzle, puzzle.boxes, Solver_square_of_record(square), spare))
            return square;
    return std::nullopt;
}

}  // namespace tuko::editor
