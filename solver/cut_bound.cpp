#include "solver/cut_bound.h"

#include <algorithm>
#include <cstdlib>

namespace tuko::solver {

namespace {

// The squares in columns up to `column`, or in rows up to `row`.
constexpr Mask Up_to(int column, int row) {
    Mask m = 0;
    for (int s = 0; s < 64; ++s)
        if (Column_of(s) <= column && Row_of(s) <= row) m |= Bit(s);
    return m;
}

// The steps across the cuts of one axis, `flow[k]` for the cut after line
// k (flow[0] and flow[lines] are 0: no cut there), with the player on line
// `player`: forward is towards higher lines.
int Steps_on_lines(const int* flow, int lines, int player) {
    // The pushes that take the player across cut k forward less those back.
    int pushed[Board_columns] = {};
    int steps = 0;
    for (int k = 1; k < lines; ++k) {
        pushed[k] = std::max(flow[k + 1], 0) - std::max(-flow[k - 1], 0);
        steps += std::abs(pushed[k]);
    }
    // Ending on a line beyond the player crosses the cuts between once more
    // that way, one step fewer where the pushes went that way; the best end.
    int best = 0, change = 0;
    for (int k = player; k < lines; ++k) {
        change += pushed[k] >= 1 ? -1 : 1;
        best = std::min(best, change);
    }
    change = 0;
    for (int k = player - 1; k >= 1; --k) {
        change += pushed[k] <= -1 ? -1 : 1;
        best = std::min(best, change);
    }
    return steps + best;
}

}  // namespace

struct Sides {
    Mask left[Board_columns] = {};  // of each cut between columns
    Mask above[Board_rows] = {};    // of each cut between rows
};

constexpr Sides Sides_of_cuts() {
    Sides sides;
    for (int k = 1; k < Interior_columns; ++k) sides.left[k] = Up_to(k, Board_rows);
    for (int k = 1; k < Interior_rows; ++k) sides.above[k] = Up_to(Board_columns, k);
    return sides;
}

Cut_flows Cut_flows_of(Mask boxes, Mask goals) {
    static constexpr Sides Cut_sides = Sides_of_cuts();
    Cut_flows f;
    for (int k = 1; k < Interior_columns; ++k)
        f.across[k] = Count(boxes & Cut_sides.left[k]) - Count(goals & Cut_sides.left[k]);
    for (int k = 1; k < Interior_rows; ++k)
        f.down[k] = Count(boxes & Cut_sides.above[k]) - Count(goals & Cut_sides.above[k]);
    return f;
}

Cut_flows After_push(Cut_flows flows, int from, int d) {
    const int column = Column_of(from), row = Row_of(from);
    if (Offset[d] == 1)
        --flows.across[column];
    else if (Offset[d] == -1)
        ++flows.across[column - 1];
    else if (Offset[d] > 0)
        --flows.down[row];
    else
        ++flows.down[row - 1];
    return flows;
}

int Steps_across_cuts(const Cut_flows& flows, int square, int pushes) {
    int least = 0;  // pushes
    for (int k = 1; k < Interior_columns; ++k) least += std::abs(flows.across[k]);
    for (int k = 1; k < Interior_rows; ++k) least += std::abs(flows.down[k]);
    const int slack = pushes - least;
    if (slack < 0 || slack % 2 != 0) return -1;
    const int steps = Steps_on_lines(flows.across, Interior_columns, Column_of(square)) +
                      Steps_on_lines(flows.down, Interior_rows, Row_of(square));
    return std::max(steps - slack, 0);
}

}  // namespace tuko::solver
