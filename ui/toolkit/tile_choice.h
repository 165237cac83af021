#pragma once

#include <cstdint>

namespace tuko {

// Constant for "no tile": the square is drawn as a white square with a black outline.
constexpr int No_tile = -1;

// The tile a board square shows for picture n: tiles 0..5 as they are, the box
// for 6 (a box on a goal), and no tile for any other value.
constexpr int Tile_of_picture(std::int32_t n) {
    if (n == 6) return 2;
    if (n >= 0 && n <= 5) return n;
    return No_tile;
}

}  // namespace tuko
