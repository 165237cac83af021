// The solver's boards taken from a loaded game and from map file records:
// the same board either way, laid as the game's loader lays it.

#include <gtest/gtest.h>

#include "files/map_file.h"
#include "game/level_loader.h"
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

// The start-square rule, run by the game's loader on a map file's bytes and by
// the solver's conversion of the same records, side by side.
struct Start_case {
    const char* name;
    std::vector<int> starts;  // the records that hold a start square, in reading order
    std::vector<int> others;  // records holding odd codes (5, -1), which are no start
};

void PrintTo(const Start_case& c, std::ostream* out) {
    *out << c.name;
}

class Start_square : public ::testing::TestWithParam<Start_case> {};

TEST_P(Start_square, TheSolverSeesTheBoardTheLoaderLays) {
    Records records{};
    for (int k : GetParam().others) records[k] = k % 2 == 0 ? 5 : -1;
    for (int k : GetParam().starts) records[k] = Start;

    Null_sink sink;
    Game game{sink};
    game.Player_x = 3;  // where a level without a start square leaves him
    game.Player_y = 3;
    const std::string bytes = Encode_levels({records});
    Load_level(game, files::Read_map_level_of(bytes, 1));
    const auto level = Level_of_records(records);

    if (GetParam().starts.empty()) {
        EXPECT_FALSE(level.has_value()) << "no start square: no level to solve";
        EXPECT_EQ(game.Player_x, 3) << "the loader leaves the player where he was";
        return;
    }
    ASSERT_TRUE(level.has_value());
    const Square last = Square_of_record(GetParam().starts.back());
    EXPECT_EQ(game.Player_x, last.x);
    EXPECT_EQ(game.Player_y, last.y);
    EXPECT_EQ(level->player_x, game.Player_x);
    EXPECT_EQ(level->player_y, game.Player_y);
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y)
            EXPECT_EQ(level->cells[x][y], game.Board[x][y]) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Level_of_records, Start_square,
                         ::testing::Values(Start_case{"One", {10}, {}},
                                           Start_case{"FirstAndLast", {0, 41}, {}},
                                           Start_case{"ThreeInOneRow", {7, 9, 13}, {}},
                                           Start_case{"LastBeforeOddCodes", {20, 22}, {23, 24, 40}},
                                           Start_case{"None", {}, {1, 2}},
                                           Start_case{"NoneOnAnEmptyLevel", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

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

// The reverse of Solver_level, as the replay lays a level: the loader's board
// (border, goals counted, squares shown), with the player where the level has
// him, on a goal too, where no start square could put him.
class Counting_sink : public Null_sink {
  public:
    int shows = 0;
    void Show(std::int32_t, std::int32_t, std::int32_t) override { ++shows; }
};

TEST(Lay_level, LaysTheLevelAsTheLoaderDoesWithThePlayerOnAGoal) {
    Level level{};
    for (auto& column : level.cells)
        for (auto& cell : column) cell = Floor;  // the border too: laying makes it wall
    level.cells[2][3] = Goal;
    level.cells[3][3] = Box;
    level.cells[4][3] = Goal;
    level.cells[5][3] = Box_on_goal;
    level.cells[6][3] = 7;
    level.player_x = 2;
    level.player_y = 3;

    Counting_sink sink;
    Game game{sink};
    Lay_level(game, level);

    EXPECT_EQ(game.Player_x, 2);
    EXPECT_EQ(game.Player_y, 3);
    EXPECT_EQ(game.Goals_left, 2) << "a box on a goal leaves it covered";
    EXPECT_EQ(sink.shows, Level_records);
    const Level back = Solver_level(game);
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) {
            const std::int32_t want = Is_interior(x, y) ? level.cells[x][y] : Wall;
            EXPECT_EQ(back.cells[x][y], want) << x << "," << y;
        }
}

TEST(Lay_level, GivesBackTheLevelOfTheRecords) {
    const auto level = Level_of_records(Corridor_records());
    ASSERT_TRUE(level.has_value());
    Null_sink sink;
    Game game{sink};
    Lay_level(game, *level);
    const auto records = Records_of_board(game.Board, {game.Player_x, game.Player_y});
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(*records, Corridor_records());
}

}  // namespace
}  // namespace tuko::solver
