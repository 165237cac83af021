/*
 * Turns a level's cells into square sets and works out from them where boxes can still be of use.
 * Make_puzzle first gathers walls, floor, goals and boxes, then has Live_squares pull a lone box
 * back from every goal, and last marks the floor squares that are blocked along an axis.
 */
#include "solver/puzzle.h"

namespace tuko::solver {

Puzzle Make_puzzle(const Level& level) {
    Puzzle p;
    for (int y = 0; y < Board_rows; ++y)
        for (int x = 0; x < Board_columns; ++x) {
            const int s = Square_of(x, y);
            const std::int32_t code = level.cells[x][y];
            if (!Is_interior(x, y) || code == Wall) {
                p.wall[s] = true;
                continue;
            }
            p.floor |= Bit(s);
            if (code == Goal || code == Box_on_goal) p.goals |= Bit(s);
            if (code == Box || code == Box_on_goal) p.boxes |= Bit(s);
        }
    if (Is_interior(level.player_x, level.player_y))
        p.player = Square_of(level.player_x, level.player_y);
    // Needs all walls and goals gathered, and the loop below reads it.
    p.live = Live_squares(p.wall, p.goals);
    for (Mask rest = p.floor; rest != 0; rest &= rest - 1) {
        const int s = Lowest(rest);
        for (int axis = 0; axis < 2; ++axis) {
            const int a = s - Offset[axis + 2], b = s + Offset[axis + 2];
            if (p.wall[a] || p.wall[b]) p.walled[axis] |= Bit(s);
            // A wall is never live, so a square between a wall and a dead square lands in both
            // sets.
            if (!Has(p.live, a) && !Has(p.live, b)) p.dead_sides[axis] |= Bit(s);
        }
    }
    return p;
}

bool Has_open_block(Mask floor) {
    // Bit s stays when s, s + 1 and s + 2 are all floor; across4 kept over 3 rows is then a block
    // 4 wide and 3 high.
    const Mask across3 = floor & Shifted(floor, 1) & Shifted(floor, 2);
    const Mask across4 = across3 & Shifted(floor, 3);
    const auto down = [](Mask m, int rows) {
        Mask all = m;
        for (int r = 1; r < rows; ++r) all &= Shifted(m, r * Board_columns);
        return all;
    };
    return (down(across4, 3) | down(across3, 4)) != 0;
}

Mask Live_squares(const bool wall[Square_count], Mask goals) {
    Mask live = goals;
    int todo[Square_count];
    int count = 0;
    for (Mask g = goals; g != 0; g &= g - 1) todo[count++] = Lowest(g);
    while (count > 0) {
        const int box = todo[--count];
        for (int d = 0; d < Direction_count; ++d) {
            // The player stands at box + o and steps back to box + 2o, pulling the box along.
            const int to = box + Offset[d];
            const int behind = to + Offset[d];
            // Where the next square is in the border, the one behind may lie off the board, so
            // this comes before the wall lookup.
            if (behind < 0 || behind >= Square_count) continue;
            if (wall[to] || wall[behind] || Has(live, to)) continue;
            // Marked as it is stacked, a square enters only once, and Square_count places are
            // enough.
            live |= Bit(to);
            todo[count++] = to;
        }
    }
    return live;
}

}  // namespace tuko::solver
