#pragma once

// The search's memory: positions as 8-byte keys (a box set and one square,
// which a 7 x 6 board fits into one 64-bit word), kept in open-addressing
// tables whose growth is asked for before it happens, so that a memory limit
// holds without an allocation ever failing.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "solver/squares.h"

namespace tuko::solver {

// Box masks use the bits of interior squares (10 to 61); a square numbered
// from the first interior one fits in the six low bits, which no box uses.
using Key = std::uint64_t;
constexpr int First_interior = Square_of(1, 1);
constexpr Key Square_bits = (Key{1} << First_interior) - 1;

constexpr Key Key_of(Mask boxes, int square) {
    return boxes | static_cast<Key>(square - First_interior);
}
constexpr Mask Boxes_of(Key key) {
    return key & ~Square_bits;
}
constexpr int Square_of_key(Key key) {
    return static_cast<int>(key & Square_bits) + First_interior;
}

inline std::uint64_t Mix(Key key) {
    key ^= key >> 31;
    key *= 0x7fb5d329728ea185ULL;
    key ^= key >> 27;
    key *= 0x81dadef4bc2dd44dULL;
    return key ^ (key >> 33);
}

// The bytes a vector takes on top of what it holds now to make room for
// `more` elements: its new block, while the old one is copied.
template <class T>
std::size_t Bytes_to_grow(const std::vector<T>& v, std::size_t more) {
    if (v.size() + more <= v.capacity()) return 0;
    return std::max<std::size_t>(v.capacity() + v.capacity() / 2, v.size() + more) * sizeof(T);
}
template <class T>
void Grow(std::vector<T>& v, std::size_t more) {
    if (v.size() + more > v.capacity())
        v.reserve(std::max<std::size_t>(v.capacity() + v.capacity() / 2, v.size() + more));
}

// A set of keys, each with a small value beside it (one cache line holds
// both); at most half full.
template <class Value>
class Key_table {
  public:
    Key_table() : slots_(std::size_t{1} << First_bits) {}

    // The slot of the key: found, or empty where it would go.
    std::size_t Find(Key key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask)
            if (slots_[i].key == key || slots_[i].key == 0) return i;
    }
    // Asks the memory for the key's slot ahead of Find().
    void Prefetch(Key key) const { __builtin_prefetch(&slots_[Home(key)]); }
    bool Holds(std::size_t slot) const { return slots_[slot].key != 0; }
    Value& value(std::size_t slot) { return slots_[slot].value; }

    // Stores a key that is not there yet; Grow() must have made room.
    void Insert(std::size_t slot, Key key, Value value) {
        slots_[slot] = {key, value};
        ++size_;
    }

    std::size_t size() const { return size_; }
    std::size_t Bytes() const { return slots_.size() * sizeof(Slot); }
    std::size_t Bytes_to_grow(std::size_t more) const {
        return 2 * (size_ + more) <= slots_.size() ? 0 : Bytes() * Growth(more);
    }
    void Grow(std::size_t more) {
        if (2 * (size_ + more) <= slots_.size()) return;
        const std::size_t factor = Growth(more);
        std::vector<Slot> old(slots_.size() * factor);
        old.swap(slots_);
        shift_ -= std::countr_zero(factor);
        for (const Slot& s : old)
            if (s.key != 0) slots_[Find(s.key)] = s;
    }

  private:
    static constexpr int First_bits = 10;  // of a slot's number, at first

    struct Slot {
        Key key = 0;  // 0 is an empty slot: every position has a box
        Value value{};
    };

    // The first slot the key is looked for in: the high bits of one
    // product, which every bit of the key stirs (a full mix costs more).
    std::size_t Home(Key key) const {
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> shift_);
    }

    std::size_t Growth(std::size_t more) const {
        std::size_t factor = 2;
        while (2 * (size_ + more) > slots_.size() * factor) factor *= 2;
        return factor;
    }

    std::vector<Slot> slots_;
    int shift_ = 64 - First_bits;  // 64 less the bits of a slot's number
    std::size_t size_ = 0;
};

}  // namespace tuko::solver
