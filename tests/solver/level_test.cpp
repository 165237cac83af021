// The solver's boards taken from a loaded game and from map file records:
// the same board either way, laid as the game's loader lays it.

#include <gtest/gtest.h>

#include "game/null_sink.h"
#include "solver/solver.h"

namespace tuko::solver {
namespace {

Records Corridor_records() {
    Records r;
    r.fill(Wall);
    // Row 2: wall, start, box, odd code 7, goal, box on goal, wall.
    const std::int32_t row[] = {Wall, Start, Box, 7, Goal, Box_on_goal, Wall};
    for (int x = 0; x < Interior_columns; ++x) r[Interior_columns + x] = row[x];
    return r;
}

TEST(Level_of_records, LaysTheRecordsOnTheBoardAsTheLoaderDoes) {
    const auto level = Level_of_records(Corridor_records());
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->player_x, 2);
    EXPECT_EQ(level->player_y, 2);
    const std::int32_t want[] = {Wall, Wall, Floor, Box, 7, Goal, Box_on_goal, Wall, Wall};
    for (int x = 0; x < Board_columns; ++x) EXPECT_EQ(level->cells[x][2], want[x]) << "x " << x;
    for (int x = 0; x < Board_columns; ++x) {
        EXPECT_EQ(level->cells[x][0], Wall) << "border x " << x;
        EXPECT_EQ(level->cells[x][Board_rows - 1], Wall) << "border x " << x;
    }
}

TEST(Level_of_records, ThePlayerStandsOnTheLastStartSquare) {
    Records r = Corridor_records();
    r[2 * Interior_columns + 4] = Start;  // a second start square further on
    const auto level = Level_of_records(r);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->player_x, 5);
    EXPECT_EQ(level->player_y, 3);
    EXPECT_EQ(level->cells[2][2], Floor) << "every start square is floor";
    EXPECT_EQ(level->cells[5][3], Floor);
}

TEST(Level_of_records, NothingWithoutAStartSquare) {
    Records r = Corridor_records();
    r[Interior_columns + 1] = Floor;
    EXPECT_FALSE(Level_of_records(r).has_value());
}

TEST(Solver_level, CopiesTheBoardAndThePlayer) {
    Null_sink sink;
    Game game{sink};
    for (auto& column : game.Board)
        for (auto& cell : column) cell = Wall;
    game.Board[3][4] = Box;
    game.Board[4][4] = -1;
    game.Board[5][4] = Goal;
    game.Player_x = 5;
    game.Player_y = 4;
    const Level level = Solver_level(game);
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y)
            EXPECT_EQ(level.cells[x][y], game.Board[x][y]) << x << "," << y;
    EXPECT_EQ(level.player_x, 5);
    EXPECT_EQ(level.player_y, 4);
}

}  // namespace
}  // namespace tuko::solver
