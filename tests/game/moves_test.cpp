/*
 * Checks moves against the draws they make, the codes they leave and the count of open goals. The
 * Move table lays one row and calls Make_move once, to the right. Board_fixture lays whole levels
 * from memory, and its tests also go through Key_down, which adds the Playing check and the change
 * of level. Both clear the sink's log after laying the board, so that it holds what the moves did.
 * Squares are written (x, y), and the interior runs from (1, 1) to (7, 6).
 */
#include "game/moves.h"

#include <gtest/gtest.h>

#include "files/map_file.h"
#include "game/level_loader.h"
#include "game/level_sequence.h"
#include "tests/support/fixture.h"

namespace tuko::testing {

using files::Map_file_error;
namespace {

// A push or a step to the right along the top row; the other rows are floor.
struct Move_case {
    const char* name;
    std::vector<std::int32_t> row;  // the 7 codes of row 1, the player's start at x 1
    // Each entry is x, y and the picture drawn. Pictures differ from board codes: the player is 4,
    // or 5 on a goal, and a box is 2 even on a goal, where the board holds 6.
    std::vector<std::string> shows;
    // The player is not in it: his start square is laid as floor, and a goal under him stays 3.
    std::vector<std::int32_t> row_after;
    // Goals without a box: 3 counts, 6 does not. BoxOffGoal turns the 6 at x 2 into a 3 while
    // another 3 is open at x 7, so 1 becomes 2.
    std::int32_t goals_after;
    std::int32_t player_x_after;
    // Takes a box that moved as well as no goal left. BoxOnGoalAgainstBorder has 0 goals left from
    // the start, but its push is blocked, so this is false.
    bool completes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Move_case; without it a failure prints the struct's raw bytes.
void PrintTo(const Move_case& c, std::ostream* os) {
    *os << c.name;
}

class Move : public ::testing::TestWithParam<Move_case> {};

TEST_P(Move, ChangesAndShowsExactlyWhatItTouches) {
    const auto& c = GetParam();
    // Zeroed, so that the rows below the top one are floor once the 7 codes are copied in.
    Records codes{};
    std::copy(c.row.begin(), c.row.end(), codes.begin());
    Recording_sink sink;
    Game game{sink};
    Load_level(game, codes);
    const std::int32_t goals_before = game.Goals_left;
    sink.log.clear();

    const bool completes = Make_move(game, Right);

    EXPECT_EQ(sink.log, c.shows);
    for (int x = 1; x <= 7; ++x) EXPECT_EQ(game.Board[x][1], c.row_after[x - 1]) << "x " << x;
    EXPECT_EQ(game.Goals_left, c.goals_after) << "before " << goals_before;
    EXPECT_EQ(game.Player_x, c.player_x_after);
    EXPECT_EQ(game.Player_y, 1);
    EXPECT_EQ(completes, c.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Move,
    ::testing::Values(
        Move_case{"StepOnFloor",
                  {4, 0, 0, 0, 0, 0, 3},
                  {"show 1 1 0", "show 2 1 4"},
                  {0, 0, 0, 0, 0, 0, 3},
                  1,
                  2,
                  false},
        Move_case{"StepOntoGoal",
                  {4, 3, 0, 0, 0, 0, 0},
                  {"show 1 1 0", "show 2 1 5"},
                  {0, 3, 0, 0, 0, 0, 0},
                  1,
                  2,
                  false},
        Move_case{"StepOntoOddCode",
                  {4, 5, 0, 0, 0, 0, 3},
                  {"show 1 1 0", "show 2 1 4"},
                  {0, 5, 0, 0, 0, 0, 3},
                  1,
                  2,
                  false},
        Move_case{"IntoWall", {4, 1, 0, 0, 0, 0, 3}, {}, {0, 1, 0, 0, 0, 0, 3}, 1, 1, false},
        Move_case{"BoxAgainstWall", {4, 2, 1, 0, 0, 0, 3}, {}, {0, 2, 1, 0, 0, 0, 3}, 1, 1, false},
        Move_case{"BoxAgainstBox", {4, 2, 2, 0, 0, 0, 3}, {}, {0, 2, 2, 0, 0, 0, 3}, 1, 1, false},
        Move_case{
            "BoxAgainstBoxOnGoal", {4, 2, 6, 0, 0, 0, 3}, {}, {0, 2, 6, 0, 0, 0, 3}, 1, 1, false},
        Move_case{"BoxOnGoalAgainstBorder",
                  {0, 0, 0, 0, 4, 6, 6},
                  {},
                  {0, 0, 0, 0, 0, 6, 6},
                  0,
                  5,
                  false},
        Move_case{"BoxOntoGoal",
                  {4, 2, 3, 0, 0, 0, 3},
                  {"show 1 1 0", "show 2 1 4", "show 3 1 2"},
                  {0, 0, 6, 0, 0, 0, 3},
                  1,
                  2,
                  false},
        Move_case{"BoxOffGoal",
                  {4, 6, 0, 0, 0, 0, 3},
                  {"show 1 1 0", "show 2 1 5", "show 3 1 2"},
                  {0, 3, 2, 0, 0, 0, 3},
                  2,
                  2,
                  false},
        Move_case{"GoalToGoalKeepsTheCount",
                  {4, 6, 3, 0, 0, 0, 3},
                  {"show 1 1 0", "show 2 1 5", "show 3 1 2"},
                  {0, 3, 6, 0, 0, 0, 3},
                  2,
                  2,
                  false},
        Move_case{"BoxOntoOddCodeReplacesIt",
                  {4, 2, -1, 0, 0, 0, 3},
                  {"show 1 1 0", "show 2 1 4", "show 3 1 2"},
                  {0, 0, 2, 0, 0, 0, 3},
                  1,
                  2,
                  false},
        Move_case{"LastGoalCompletes",
                  {4, 2, 3, 0, 0, 0, 0},
                  {"show 1 1 0", "show 2 1 4", "show 3 1 2"},
                  {0, 0, 6, 0, 0, 0, 0},
                  0,
                  2,
                  true},
        Move_case{"NoGoalsFirstPushCompletes",
                  {4, 2, 0, 0, 0, 0, 0},
                  {"show 1 1 0", "show 2 1 4", "show 3 1 2"},
                  {0, 0, 2, 0, 0, 0, 0},
                  0,
                  2,
                  true},
        Move_case{"AllCoveredPushOffGoalDoesNotComplete",
                  {4, 6, 0, 0, 0, 0, 0},
                  {"show 1 1 0", "show 2 1 5", "show 3 1 2"},
                  {0, 3, 2, 0, 0, 0, 0},
                  1,
                  2,
                  false},
        Move_case{"AllCoveredPushFromFloorCompletes",
                  {4, 2, 0, 0, 0, 6, 0},
                  {"show 1 1 0", "show 2 1 4", "show 3 1 2"},
                  {0, 0, 2, 0, 0, 6, 0},
                  0,
                  2,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Levels held in memory as a map file's bytes, laid as the game lays them.
class Board_fixture : public ::testing::Test {
  protected:
    Recording_sink sink;
    files::Map_bytes_levels levels;
    Game game{sink};

    // level picks one of the levels in board, counted from 1. game.Level is not set from it, so a
    // test that goes on to the next level sets that itself.
    void Load(const std::vector<std::vector<std::int32_t>>& board, std::int32_t level = 1) {
        levels.Set(Map_bytes(Concat(board)));
        Load_level(game, levels.Read(level));
        sink.log.clear();
    }
};

TEST_F(Board_fixture, EveryDirectionPushesItsWay) {
    // The player is at (4, 3) with a box on each side. The goal at (7, 6) stays open, so no push
    // completes the level and the log ends at three draws.
    const std::vector<std::string> cross = {"       ", "   $   ", "  $@$  ",
                                            "   $   ", "       ", "      ."};
    struct {
        std::uint16_t key;
        int box_x, box_y;
    } table[] = {{Arrow_left, 2, 3}, {Arrow_up, 4, 1}, {Arrow_right, 6, 3}, {Arrow_down, 4, 5}};
    for (const auto& t : table) {
        Load({Level_of(cross)});
        game.Playing = true;
        Key_down(game, levels, t.key);
        EXPECT_EQ(game.Board[t.box_x][t.box_y], Box) << t.key;
        EXPECT_EQ(game.Board[4][3], Floor);
        EXPECT_EQ(sink.log.size(), 3u);
    }
}

TEST_F(Board_fixture, OnlyArrowKeysMoveAndOnlyWhilePlaying) {
    Load({Level_of({"       ", "       ", "   @   ", "       ", "       ", "       "})});
    Key_down(game, levels, Arrow_right);  // the title is up
    EXPECT_TRUE(sink.log.empty());
    game.Playing = true;
    for (std::uint16_t key : {0, 13, 32, 36, 41, 65, 0x25 + 256, 0xffff})
        Key_down(game, levels, key);
    EXPECT_TRUE(sink.log.empty());
    EXPECT_EQ(game.Player_x, 4);
    // From (4, 3) to (3, 3), (3, 2), (3, 3) and back: two draws a step make 8. The level has no
    // goals, yet steps without a push do not complete it.
    Key_down(game, levels, Arrow_left);
    Key_down(game, levels, Arrow_up);
    Key_down(game, levels, Arrow_down);
    Key_down(game, levels, Arrow_right);
    EXPECT_EQ(sink.Shows(), 8u);
    EXPECT_EQ(game.Player_x, 4);
    EXPECT_EQ(game.Player_y, 3);
}

TEST_F(Board_fixture, OddSquaresAreRedrawnWithTheirCodeAndBoxesLeaveFloor) {
    std::vector<std::int32_t> codes(Level_records, 0);
    // Record k is the square (k % 7 + 1, k / 7 + 1): 0 to 3 are x 1 to 4 of the top row, and 41 is
    // (7, 6).
    codes[0] = 4;
    codes[1] = 7;
    codes[2] = 2;
    codes[3] = -1;
    codes[41] = 3;
    Load({codes});
    Make_move(game, Right);  // onto the 7
    Make_move(game, Right);  // off it, pushing the box onto the -1
    EXPECT_EQ(sink.log, (std::vector<std::string>{"show 1 1 0", "show 2 1 4", "show 2 1 7",
                                                  "show 3 1 4", "show 4 1 2"}));
    EXPECT_EQ(game.Board[2][1], 7);
    EXPECT_EQ(game.Board[4][1], Box);
    // The box overwrote the -1 when it came to (4, 1), so floor is left behind it; the 7 the
    // player walked over was kept.
    Make_move(game, Right);
    EXPECT_EQ(game.Board[4][1], Floor);
    EXPECT_EQ(game.Board[5][1], Box);
}

TEST_F(Board_fixture, PlayerOnAWallSquareWalksOffAndItIsRedrawn) {
    const auto start = Level_of({"  @    ", "       ", "       ", "       ", "       ", "       "});
    const auto walls = Level_of({"#######", "       ", "       ", "       ", "       ", "       "});
    Load({start, walls}, 1);
    Load_level(game, levels.Read(2));  // no start square: he stays on (3, 1), now a wall
    sink.log.clear();
    // The wall under him does not hold him; what counts is the square he enters, (3, 2). The one
    // he leaves is drawn from its code, 1.
    Make_move(game, Down);
    EXPECT_EQ(sink.log, (std::vector<std::string>{"show 3 1 1", "show 3 2 4"}));
}

TEST_F(Board_fixture, PositionIsAdvancedBeforeTheNextLevelIsLoaded) {
    const auto first = Level_of({"@$.    ", "       ", "       ", "       ", "       ", "       "});
    const auto second =
        Level_of({"       ", "       ", "       ", "       ", "     @ ", " $.    "});
    Load({first, second});
    game.Level = 1;
    game.Playing = true;
    // The push takes him to (2, 1), then the load puts him on (6, 5), the second level's start. A
    // position changed after the load would spoil that start.
    Key_down(game, levels, Arrow_right);
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(game.Player_x, 6);
    EXPECT_EQ(game.Player_y, 5);
    EXPECT_EQ(sink.log[3], "level message");
    EXPECT_EQ(sink.log.size(), 3u + 1u + 42u);  // the completing push drawn before the message
}

// From (0, 0), right and down lead to border squares, left and up to an index of -1. None of the
// four may draw or move the box at (1, 1).
TEST_F(Board_fixture, NoMoveBeforeAStartSquareHasPlacedThePlayer) {
    // A first load without a start square: the player is still on the corner (0, 0).
    Load({Level_of({"$$$$$$$", "$$$$$$$", "       ", "       ", "       ", "       "})});
    game.Playing = true;
    for (std::uint16_t key : {Arrow_left, Arrow_up, Arrow_right, Arrow_down})
        Key_down(game, levels, key);
    EXPECT_TRUE(sink.log.empty());
    EXPECT_EQ(game.Player_x, 0);
    EXPECT_EQ(game.Player_y, 0);
    EXPECT_EQ(game.Board[1][1], Box);
}

TEST_F(Board_fixture, NoMoveAfterAFailedFirstLoad) {
    Temp_dir dir;
    EXPECT_THROW(Load_file_level(game, dir / "missing.mp", 1), Map_file_error);
    // With Playing set, the keys are not ignored for want of play; they do nothing because no load
    // has placed the player.
    game.Playing = true;
    for (std::uint16_t key : {Arrow_left, Arrow_up, Arrow_right, Arrow_down})
        Key_down(game, levels, key);
    EXPECT_TRUE(sink.log.empty());
    EXPECT_EQ(game.Player_x, 0);
}

}  // namespace
}  // namespace tuko::testing
