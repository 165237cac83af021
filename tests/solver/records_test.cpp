/*
 * Checks how a level's records become a board: record i goes to x = i % 7 + 1, y = i / 7 + 1,
 * inside a border of wall, and a start square is needed to place the player.
 */
#include "records.h"

#include <gtest/gtest.h>

#include <array>

namespace tuko::solver {
namespace {

using Records = std::array<std::int32_t, Level_records>;

TEST(Records, PlayerOnTheLastStartSquareInReadingOrder) {
    Records r{};
    // Index 3 is 3 % 7 + 1 = 4 across and 3 / 7 + 1 = 1 down. The start squares are set in reading
    // order, and each must turn into floor.
    r[3] = Start_square;          // (4, 1)
    r[7 + 6] = Start_square;      // (7, 2)
    r[2 * 7 + 1] = Start_square;  // (2, 3): last in reading order
    r[5] = 5;                     // odd codes are kept
    const auto level = Level_from_records(r);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->player_x, 2);
    EXPECT_EQ(level->player_y, 3);
    EXPECT_EQ(level->cells[4][1], Floor);
    EXPECT_EQ(level->cells[7][2], Floor);
    EXPECT_EQ(level->cells[2][3], Floor);
    EXPECT_EQ(level->cells[6][1], 5);
    for (int x = 0; x < Columns; ++x) {
        EXPECT_EQ(level->cells[x][0], Wall);
        EXPECT_EQ(level->cells[x][7], Wall);
    }
    for (int y = 0; y < Rows; ++y) {
        EXPECT_EQ(level->cells[0][y], Wall);
        EXPECT_EQ(level->cells[8][y], Wall);
    }
}

TEST(Records, NoStartSquareNoLevel) {
    Records r{};
    r[0] = Box;
    r[1] = Goal;
    EXPECT_FALSE(Level_from_records(r).has_value());
}

}  // namespace
}  // namespace tuko::solver
