#pragma once

// The player's region grown over the free squares, and the region after a
// push found from the one before it. Inline: the search asks for a region
// after every push it keeps.

#include <array>

#include "solver/squares.h"

namespace tuko::solver {

// The squares reached from the squares of `seed` over `free`; the seed itself
// is included.
inline Mask Flood_from(Mask free, Mask seed) {
    Mask reach = seed;
    for (;;) {
        const Mask grown = Beside(reach) & free;
        if ((grown | reach) == reach) return reach;
        reach |= grown;
    }
}

// The squares the player reaches from `start` over `free`; `start` itself is
// always included, whatever stands there.
inline Mask Flood(Mask free, int start) {
    return Flood_from(free, Bit(start));
}

namespace region_detail {

// The 3 x 3 block around a square as nine bits, row by row: bit 3 r + c is
// the square at row r, column c of the block (the middle is bit 4).
inline unsigned Block_around(Mask free, int square) {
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
inline constexpr std::array<bool, 512> Joined = Joined_around();

}  // namespace region_detail

// The player's region after the box on `from` was pushed to `to`, over
// `free`, the squares free after the push; `region` is the region before the
// push, which held the square the player pushed from. Most of the old region
// seeds the new one, so that the flood is over in a step or two.
inline Mask Region_after_push(Mask free, Mask region, int from, int to) {
    Mask seed = Bit(from);
    bool keeps = !Has(region, to);
    if (!keeps) keeps = region_detail::Joined[region_detail::Block_around(free, to)];
    // The old region is still in one piece and joined to `from` (the player
    // stood beside it): a seed of the new region.
    if (keeps) seed |= region & ~Bit(to);
    return Flood_from(free, seed);
}

}  // namespace tuko::solver
