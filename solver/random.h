#pragma once

// Seeded randomness whose results do not depend on the standard library's
// distributions, so that a seed gives the same level everywhere.

#include <cstdint>
#include <random>
#include <vector>

namespace tuko::solver {

class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // 0 .. n-1, for n >= 1.
    int Below(int n) {
        return static_cast<int>(
            (static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >> 32);
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[Below(i + 1)]);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace tuko::solver
