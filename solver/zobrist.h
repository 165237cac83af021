/*
 * Builds its key tables at compile time from one fixed seed, so the same boxes give the same hash
 * in every run. Hash_boxes joins the keys with XOR: moving a box from a to b changes the hash by
 * box[a] ^ box[b].
 */
#pragma once

// Fixed random keys per square for hashing box sets and player squares.

#include <array>
#include <cstdint>

#include "solver/squares.h"

namespace tuko::solver {

struct Zobrist_keys {
    std::array<std::uint64_t, Square_count> box{};
    std::array<std::uint64_t, Square_count> player{};
};

constexpr std::uint64_t Split_mix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr Zobrist_keys Make_zobrist_keys() {
    Zobrist_keys keys;
    std::uint64_t state = 20240601;
    for (auto& k : keys.box) k = Split_mix(state);
    for (auto& k : keys.player) k = Split_mix(state);
    return keys;
}

inline constexpr Zobrist_keys Zobrist = Make_zobrist_keys();

// Clears the lowest set bit each round, one per box; an empty set hashes to 0.
inline std::uint64_t Hash_boxes(Mask boxes) {
    std::uint64_t h = 0;
    for (; boxes != 0; boxes &= boxes - 1) h ^= Zobrist.box[Lowest(boxes)];
    return h;
}

}  // namespace tuko::solver
