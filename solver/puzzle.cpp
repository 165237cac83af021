#include "solver/puzzle.h"

#include <array>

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
    p.live = Live_squares(p.wall, p.goals);
    for (Mask rest = p.floor; rest != 0; rest &= rest - 1) {
        const int s = Lowest(rest);
        for (int axis = 0; axis < 2; ++axis) {
            const int a = s - Offset[axis + 2], b = s + Offset[axis + 2];
            if (p.wall[a] || p.wall[b]) p.walled[axis] |= Bit(s);
            if (!Has(p.live, a) && !Has(p.live, b)) p.dead_sides[axis] |= Bit(s);
        }
    }
    return p;
}

bool Has_open_block(Mask floor) {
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
            if (behind < 0 || behind >= Square_count) continue;
            if (wall[to] || wall[behind] || Has(live, to)) continue;
            live |= Bit(to);
            todo[count++] = to;
        }
    }
    return live;
}

namespace {

// The 3 x 3 block around a square as nine bits, row by row: bit 3 r + c is
// the square at row r, column c of the block (the middle is bit 4).
unsigned Block_around(Mask free, int square) {
    const Mask w = free >> (square - Board_columns - 1);  // every interior square has rows above
    return static_cast<unsigned>((w & 7) | ((w >> Board_columns) & 7) << 3 |
                                 ((w >> (2 * Board_columns)) & 7) << 6);
}

// The eight squares around the middle of the block, in turn, each next to
// the one before: up, up right, right, down right, down, down left, left, up left.
constexpr int Ring[8] = {1, 2, 5, 8, 7, 6, 3, 0};

// For each 3 x 3 block of free squares, whether the free squares beside the
// middle one are joined around it, so that filling the middle splits no region.
constexpr std::array<bool, 512> Joined_around() {
    std::array<bool, 512> joined{};
    for (unsigned block = 0; block < 512; ++block) {
        unsigned m = 0;  // bit i: Ring[i] is free; the even bits lie beside the middle
        for (int i = 0; i < 8; ++i) m |= ((block >> Ring[i]) & 1u) << i;
        if (m == 255) {
            joined[block] = true;
            continue;
        }
        int start = 0;
        while (m & (1u << start)) ++start;  // a gap, where a run of free squares begins
        int run = 0, beside_run = -1;
        bool one = true;
        for (int k = 1; k <= 8; ++k) {
            const int i = (start + k) % 8;
            const bool is_free = m & (1u << i);
            const bool was_free = m & (1u << ((i + 7) % 8));
            if (is_free && !was_free) ++run;
            if (is_free && i % 2 == 0) {
                if (beside_run >= 0 && beside_run != run) one = false;
                beside_run = run;
            }
        }
        joined[block] = one;
    }
    return joined;
}
constexpr std::array<bool, 512> Joined = Joined_around();

}  // namespace

Mask Flood_from(Mask free, Mask seed) {
    Mask reach = seed;
    for (;;) {
        const Mask grown =
            ((reach << 1) | (reach >> 1) | (reach << Board_columns) | (reach >> Board_columns)) &
            free;
        if ((grown | reach) == reach) return reach;
        reach |= grown;
    }
}

Mask Region_after_push(Mask free, Mask region, int from, int to) {
    Mask seed = Bit(from);
    bool keeps = !Has(region, to);
    if (!keeps) keeps = Joined[Block_around(free, to)];
    // The old region is still in one piece and joined to `from` (the player
    // stood beside it): a seed of the new region.
    if (keeps) seed |= region & ~Bit(to);
    return Flood_from(free, seed);
}

Mask Flood(Mask free, int start) {
    Mask reach = Bit(start);
    for (;;) {
        const Mask grown =
            (((reach << 1) | (reach >> 1) | (reach << Board_columns) | (reach >> Board_columns)) &
             free) |
            Bit(start);
        if ((grown | reach) == reach) return reach;
        reach |= grown;
    }
}

}  // namespace tuko::solver
