// The records <-> board conversion: the loader lays records on the board, and
// Records_of_board gives back the records it laid, run against the loader.

#include "game/level_loader.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/null_sink.h"

namespace tuko {
namespace {

struct Round_trip_case {
    const char* name;
    std::vector<std::pair<int, std::int32_t>> codes;  // record, code; the rest floor
};

void PrintTo(const Round_trip_case& c, std::ostream* out) {
    *out << c.name;
}

class Records_round_trip : public ::testing::TestWithParam<Round_trip_case> {};

TEST_P(Records_round_trip, GivesBackTheRecordsTheLoaderLaid) {
    Records records{};
    for (const auto& [k, code] : GetParam().codes) records[k] = code;
    Null_sink sink;
    Game game{sink};
    Load_level(game, records);

    const auto back = Records_of_board(game.Board, {game.Player_x, game.Player_y});
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, records);

    Records interior = records;  // the start square is floor on the board
    for (auto& code : interior)
        if (code == Start) code = Floor;
    EXPECT_EQ(Records_of_interior(game.Board), interior);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Records_round_trip,
    ::testing::Values(
        Round_trip_case{"FirstSquare", {{0, Start}}},
        Round_trip_case{"LastSquare", {{41, Start}, {0, Wall}}},
        Round_trip_case{"EveryCode",
                        {{8, Start}, {9, Box}, {10, Goal}, {11, Box_on_goal}, {12, Wall}}},
        Round_trip_case{"OddCodes", {{20, Start}, {21, 7}, {22, -1}, {23, 5}, {40, INT32_MIN}}},
        Round_trip_case{"EndOfARow", {{13, Start}, {14, Goal}, {6, Box}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Records_of_board, KeepsOnlyTheStartSquareTheLoaderPutThePlayerOn) {
    Records records{};
    records[3] = Start;
    records[30] = Start;  // the last one wins
    Null_sink sink;
    Game game{sink};
    Load_level(game, records);
    const auto back = Records_of_board(game.Board, {game.Player_x, game.Player_y});
    ASSERT_TRUE(back.has_value());
    Records want{};
    want[30] = Start;
    EXPECT_EQ(*back, want);
}

// Where the player stands on a square no start code can mark.
struct No_start_case {
    const char* name;
    Square player;
    std::int32_t under;  // the code put under him, when he is inside
};

void PrintTo(const No_start_case& c, std::ostream* out) {
    *out << c.name;
}

class Records_without_start : public ::testing::TestWithParam<No_start_case> {};

TEST_P(Records_without_start, Nothing) {
    Records records{};
    records[0] = Start;
    Null_sink sink;
    Game game{sink};
    Load_level(game, records);
    const Square player = GetParam().player;
    if (Is_interior(player.x, player.y)) game.Board[player.x][player.y] = GetParam().under;
    EXPECT_FALSE(Records_of_board(game.Board, player).has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, Records_without_start,
                         ::testing::Values(No_start_case{"OnAGoal", {3, 2}, Goal},
                                           No_start_case{"OnABox", {3, 2}, Box},
                                           No_start_case{"OnAnOddCode", {7, 6}, 7},
                                           No_start_case{"OnTheBorder", {0, 3}, Floor},
                                           No_start_case{"BeyondTheBoard", {9, 8}, Floor},
                                           No_start_case{"NowhereYet", {0, 0}, Floor}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuko
