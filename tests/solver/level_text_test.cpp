/*
 * Rows of text are read into a Level and written back, first each way alone, then both in turn;
 * the round trip needs rows already trimmed as the writer trims them.
 */
#include "solver/level_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tuko::solver {
namespace {

TEST(LevelText, ReadsCodesAndPlayer) {
    const auto level = Level_from_rows({"#######", "#@$.* #", "#######"});
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->player_x, 1);
    EXPECT_EQ(level->player_y, 1);
    // The text fills columns 0 to 6, so the last two codes are walls to the right of it; the
    // player's own square holds floor.
    const std::int32_t row[] = {Wall, Floor, Box, Goal, Box_on_goal, Floor, Wall, Wall, Wall};
    for (int x = 0; x < Board_columns; ++x) EXPECT_EQ(level->cells[x][1], row[x]) << "x " << x;
    for (int x = 0; x < Board_columns; ++x) EXPECT_EQ(level->cells[x][3], Wall) << "below the text";
}

TEST(LevelText, RefusesWhatIsNoLevel) {
    EXPECT_FALSE(Level_from_rows({"#####", "# $.#", "#####"}).has_value()) << "no player";
    EXPECT_FALSE(Level_from_rows({"#####", "#@$@#", "#####"}).has_value()) << "two players";
    // A + is the player on a goal, so it counts as a second one beside the @.
    EXPECT_FALSE(Level_from_rows({"#####", "#@$+#", "#####"}).has_value()) << "two players";
    EXPECT_FALSE(Level_from_rows({"##########", "#@$.     #", "##########"}).has_value())
        << "10 columns";
    EXPECT_FALSE(Level_from_rows({"#####", "#@$x#", "#####"}).has_value()) << "unknown character";
}

// Walls out of the player's reach are not drawn, and what is left is trimmed.
TEST(LevelText, WritesOnlyTheWallsAroundTheLevel) {
    const auto level = Level_from_rows({"#########", "#########", "##@$ .###", "#########"});
    ASSERT_TRUE(level.has_value());
    // The open squares span columns 2 to 5, so walls stay in columns 1 to 6, corners included.
    const std::vector<std::string> want = {"######", "#@$ .#", "######"};
    EXPECT_EQ(Level_rows(*level), want);
}

TEST(LevelText, RoundTrip) {
    // The blank top left corner touches no open square, even diagonally, so no wall is drawn
    // there.
    for (const std::vector<std::string>& level :
         {std::vector<std::string>{" #####", "##  .#", "#@$* #", "# $. #", "######"},
          std::vector<std::string>{"#####", "#+$ #", "#####"}}) {
        const auto read = Level_from_rows(level);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Level_rows(*read), level);
    }
}

}  // namespace
}  // namespace tuko::solver
