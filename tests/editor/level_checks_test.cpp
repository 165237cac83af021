// What the editor says of a level as it is drawn: its dead squares and a
// box already lost, from the solver's deadlock tables; and the level's mirror
// and shift, each undone by its opposite.

#include "editor/level_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/level_transform.h"
#include "tests/support/fixture.h"

namespace tuko::editor {
namespace {

Records Of(const std::vector<std::string>& rows) {
    const auto codes = testing::Level_of(rows);
    Records level{};
    std::copy(codes.begin(), codes.end(), level.begin());
    return level;
}

// One goal on the top edge: a box can still be pushed along that edge to it,
// but not out of a corner, nor off the other edges.
const Records goal_on_top = Of({"@   .  ", "   $   ", "       ", "       ", "       ", "       "});

TEST(Dead_squares, AreTheSquaresNoBoxCanLeaveForAGoal) {
    const Square_marks dead = Dead_squares_of(goal_on_top);
    for (int square : {0, 6, 35, 41, 14, 20, 38})
        EXPECT_TRUE(dead[square]) << "square " << square << " should be dead";
    for (int square : {1, 3, 4, 5, 10, 16, 24})
        EXPECT_FALSE(dead[square]) << "square " << square << " should be live";
}

TEST(Dead_squares, NeedNoStartSquare) {
    Records no_start = goal_on_top;
    no_start[0] = Floor;
    EXPECT_EQ(Dead_squares_of(no_start), Dead_squares_of(goal_on_top));
}

struct Lost_case {
    const char* name;
    Records level;
    std::optional<int> lost;
};

void PrintTo(const Lost_case& c, std::ostream* os) {
    *os << c.name;
}

class Lost_boxes : public ::testing::TestWithParam<Lost_case> {};

TEST_P(Lost_boxes, AreFoundAtEveryEdit) {
    EXPECT_EQ(Lost_box(GetParam().level), GetParam().lost);
}

const Lost_case lost_cases[] = {
    {"box_in_the_open", goal_on_top, std::nullopt},
    {"box_in_a_corner", Of({"$  @.  ", "       ", "       ", "       ", "       ", "       "}), 0},
    {"box_on_a_goal_in_a_corner",
     Of({"*  @   ", "       ", "       ", "       ", "       ", "       "}), std::nullopt},
    {"two_boxes_frozen_side_by_side",
     Of({"@      ", "       ", "  $$ ..", "  ##   ", "       ", "       "}), 16},
    {"box_on_an_edge_without_goal",
     Of({"@   .  ", "   #   ", "       ", "       ", "       ", "  $    "}), 37},
    {"a_spare_box_may_be_lost",
     Of({"$  @.  ", "   $   ", "       ", "       ", "       ", "       "}), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Level_checks, Lost_boxes, ::testing::ValuesIn(lost_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level_transform, MirrorsAndShiftsAreUndoneByTheirOpposites) {
    Records level = goal_on_top;
    level[41] = Wall;
    EXPECT_EQ(Mirrored_left_right(Mirrored_left_right(level)), level);
    EXPECT_EQ(Mirrored_top_bottom(Mirrored_top_bottom(level)), level);
    EXPECT_EQ(Shifted(Shifted(level, 1, 0), -1, 0), level);
    EXPECT_EQ(Shifted(Shifted(level, 0, -1), 0, 1), level);
    EXPECT_EQ(Shifted(level, 7, 6), level);
}

TEST(Level_transform, MovesEachSquareWhereItShould) {
    Records level = Of({"@   .  ", "       ", "       ", "       ", "       ", "      #"});
    EXPECT_EQ(Mirrored_left_right(level)[6], Start);
    EXPECT_EQ(Mirrored_left_right(level)[2], Goal);
    EXPECT_EQ(Mirrored_top_bottom(level)[35], Start);
    EXPECT_EQ(Mirrored_top_bottom(level)[6], Wall);
    EXPECT_EQ(Shifted(level, 1, 0)[1], Start);
    EXPECT_EQ(Shifted(level, 1, 0)[35], Wall);  // off the right edge, back on the left
    EXPECT_EQ(Shifted(level, 0, 1)[7], Start);
    EXPECT_EQ(Shifted(level, 0, 1)[6], Wall);  // off the bottom, back at the top
}

}  // namespace
}  // namespace tuko::editor
