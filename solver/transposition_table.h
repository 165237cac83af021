#pragma once

// A hash table of positions keyed by (box set, square), where the square is
// the player's own square or the lowest square of his region. The caller
// supplies the Zobrist hash of the key.

#include <cstdint>
#include <vector>

#include "solver/squares.h"

namespace tuko::solver {

template <class Value>
class Transposition_table {
  public:
    Transposition_table() : slots_(1 << 12) {}

    // The value stored for the key; when there is none, stores `value` and
    // sets `inserted`.
    Value& Find_or_insert(Mask boxes, int square, std::uint64_t hash, Value value, bool& inserted) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
        Slot& slot = Probe(boxes, square, hash);
        inserted = !slot.used;
        if (inserted) {
            slot = Slot{boxes, hash, value, static_cast<std::uint8_t>(square), true};
            ++size_;
        }
        return slot.value;
    }

    std::size_t size() const { return size_; }
    std::size_t Bytes() const { return slots_.capacity() * sizeof(Slot); }
    // What the table holds once it has grown for `more` entries.
    std::size_t Bytes_after(std::size_t more) const {
        std::size_t slots = slots_.size();
        while (2 * (size_ + more + 1) > slots) slots *= 2;
        return slots == slots_.size() ? Bytes() : (slots + slots_.size()) * sizeof(Slot);
    }

  private:
    struct Slot {
        Mask boxes = 0;
        std::uint64_t hash = 0;
        Value value{};
        std::uint8_t square = 0;
        bool used = false;
    };

    Slot& Probe(Mask boxes, int square, std::uint64_t hash) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.used || (s.hash == hash && s.boxes == boxes && s.square == square)) return s;
        }
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.used) Probe(s.boxes, s.square, s.hash) = s;
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace tuko::solver
