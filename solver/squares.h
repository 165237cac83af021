#pragma once

// Squares of the board as numbers y * 9 + x. Every interior square lies in
// 10..61, so a set of boxes or goals fits in one 64-bit mask.

#include <bit>
#include <cstdint>

#include "game/board.h"

namespace tuko::solver {

using Mask = std::uint64_t;

constexpr int Square_count = Board_columns * Board_rows;

constexpr int Square_of(int x, int y) {
    return y * Board_columns + x;
}
constexpr int Column_of(int square) {
    return square % Board_columns;
}
constexpr int Row_of(int square) {
    return square / Board_columns;
}

constexpr Mask Bit(int square) {
    return Mask{1} << square;
}
// Squares 64 and up are bottom border, never in a mask.
constexpr bool Has(Mask mask, int square) {
    return square < 64 && ((mask >> square) & 1);
}
inline int Count(Mask mask) {
    return std::popcount(mask);
}
inline int Lowest(Mask mask) {
    return std::countr_zero(mask);
}
// The squares beside those of `mask` (walls among them).
constexpr Mask Beside(Mask mask) {
    return (mask << 1) | (mask >> 1) | (mask << Board_columns) | (mask >> Board_columns);
}

// Directions in the order l u r d, as square offsets and as LURD letters.
constexpr int Direction_count = 4;
constexpr int Offset[Direction_count] = {-1, -Board_columns, 1, Board_columns};
constexpr char Step_letter[Direction_count] = {'l', 'u', 'r', 'd'};
constexpr char Push_letter[Direction_count] = {'L', 'U', 'R', 'D'};

}  // namespace tuko::solver
