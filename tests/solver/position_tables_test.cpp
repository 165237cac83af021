// The position tables: a key stored stays found with its value however the
// table grows, a key never stored is not found, and the growth asked for
// ahead holds what comes.

#include "solver/position_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tuko::solver {
namespace {

// Keys as the search makes them: a box set and a square, never 0.
std::vector<Key> Random_keys(std::mt19937_64& rng, std::size_t count) {
    std::vector<Key> keys;
    while (keys.size() < count) {
        const Key key = (rng() & ~Square_bits) | (rng() & Square_bits);
        if (Boxes_of(key) != 0) keys.push_back(key);
    }
    return keys;
}

// Grown one key at a time, and in jumps of many doublings at once; the keys
// crowd in runs of equal box sets, as the children of one expansion do.
TEST(Key_table, KeepsEveryKeyAndValueAsItGrows) {
    for (const std::size_t step : {std::size_t{1}, std::size_t{5000}}) {
        SCOPED_TRACE("grown by " + std::to_string(step));
        std::mt19937_64 rng(step);
        std::vector<Key> keys = Random_keys(rng, 3000);
        for (std::size_t i = 0; i + 1 < keys.size(); i += 3)
            keys[i + 1] = Key_of(Boxes_of(keys[i]), First_interior + static_cast<int>(i % 40));
        Key_table<std::uint32_t> table;
        std::size_t stored = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i % step == 0) table.Grow(step);
            const std::size_t slot = table.Find(keys[i]);
            if (table.Holds(slot)) continue;  // drawn twice
            table.Insert(slot, keys[i], static_cast<std::uint32_t>(i));
            ++stored;
        }
        EXPECT_EQ(table.size(), stored);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t slot = table.Find(keys[i]);
            ASSERT_TRUE(table.Holds(slot)) << "key " << i;
            // The first of equal keys gave the value.
            const std::uint32_t first = table.value(slot);
            EXPECT_EQ(keys[first], keys[i]);
            EXPECT_LE(first, i);
        }
        for (const Key key : Random_keys(rng, 2000)) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                EXPECT_FALSE(table.Holds(table.Find(key)));
            }
        }
    }
}

}  // namespace
}  // namespace tuko::solver
