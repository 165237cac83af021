// The region tools on a level, and finding levels in a file: each tool's
// level square by square from a picture of it, and the rows each search finds.

#include <gtest/gtest.h>

#include <functional>

#include "editor/level_search.h"
#include "editor/region.h"
#include "game/cell_text.h"
#include "tests/support/fixture.h"
#include "tests/support/interior_rows.h"

namespace tuko::editor {
namespace {

// Six rows of seven squares, shared by the region cases and by the Finding fixture. It holds three
// boxes, one of them on a goal, and three goals, with the start in square 8. A change here shifts
// the expected boards, box counts and square numbers further down.
const std::vector<std::string> start = {
    "#######",  //
    "#@ $. #",  //
    "#  #  #",  //
    "#  *  #",  //
    "# $.  #",  //
    "#######",
};

struct Region_case {
    const char* name;
    // Gets the level as const and returns the changed one, so a tool that does nothing must return
    // an equal level.
    std::function<Records(const Records&)> tool;
    std::vector<std::string> after;
};

void PrintTo(const Region_case& c, std::ostream* os) {
    *os << c.name;
}

// Left column, top row, width, height, counted from zero: columns 1 to 3 of rows 1 and 2. It
// contains the start.
const Region top_left{1, 1, 3, 2};  // "@ $" over "  #"

// Rows whose result is the unchanged board are refusals: a start cannot fill several squares. The
// floor fill begins at 2 * 7 + 5 = 19 (row 2, column 5) and spreads through touching floor; goals,
// boxes and walls stop it, so the floor on the left stays floor.
const Region_case region_cases[] = {
    {"fill",
     [](const Records& l) { return Fill_region(l, top_left, Goal); },
     {"#######", "#.... #", "#...  #", "#  *  #", "# $.  #", "#######"}},
    {"fill_with_the_start_does_nothing",
     [](const Records& l) { return Fill_region(l, top_left, Start); }, start},
    {"mirror_left_right",
     [](const Records& l) { return Mirror_region_left_right(l, top_left); },
     {"#######", "#$ @. #", "##    #", "#  *  #", "# $.  #", "#######"}},
    {"mirror_top_bottom",
     [](const Records& l) { return Mirror_region_top_bottom(l, top_left); },
     {"#######", "#  #. #", "#@ $  #", "#  *  #", "# $.  #", "#######"}},
    {"move_leaves_floor",
     [](const Records& l) { return Move_region(l, top_left, 2, 2); },
     {"#######", "#   . #", "#     #", "#  @ $#", "# $  ##", "#######"}},
    {"move_off_the_board_loses_what_falls_off",
     [](const Records& l) {
         // The last two numbers are an offset, columns then rows, so rows 3 and 4 go to 5 and 6.
         // Row 3's floor overwrites two squares of the bottom wall; row 4 has no row 6 to land on,
         // and its box is gone.
         return Move_region(l, {1, 3, 2, 2}, 0, 2);
     },
     {"#######", "#@ $. #", "#  #  #", "#  *  #", "#  .  #", "#  ####"}},
    {"paste_a_start_removes_the_other",
     [](const Records& l) {
         // The piece is the start itself. Pasted at column 5, row 4, it leaves floor at its old
         // place, since a board holds one start.
         return Paste_piece(l, Copy_region(l, {1, 1, 1, 1}), 5, 4);
     },
     {"#######", "#  $. #", "#  #  #", "#  *  #", "# $. @#", "#######"}},
    {"paste_over_the_edge_is_clipped",
     [](const Records& l) {
         // Of the four squares copied, just the upper left one, the box on a goal, lands on the
         // board at column 6, row 5.
         return Paste_piece(l, Copy_region(l, {3, 3, 2, 2}), 6, 5);
     },
     {"#######", "#@ $. #", "#  #  #", "#  *  #", "# $.  #", "######*"}},
    {"flood_fill_the_floor",
     [](const Records& l) { return Flood_fill(l, 2 * Interior_columns + 5, Box); },
     {"#######", "#@ $.$#", "#  #$$#", "#  *$$#", "# $.$$#", "#######"}},
    {"flood_fill_on_a_wall_does_nothing", [](const Records& l) { return Flood_fill(l, 0, Box); },
     start},
    {"flood_fill_with_the_start_does_nothing",
     [](const Records& l) { return Flood_fill(l, 9, Start); }, start},
};

class Region_tool : public ::testing::TestWithParam<Region_case> {};

TEST_P(Region_tool, ChangesTheSquaresItShould) {
    EXPECT_EQ(GetParam().tool(testing::Records_of_rows(start)),
              testing::Records_of_rows(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Board, Region_tool, ::testing::ValuesIn(region_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Region, BetweenTwoSquaresInEitherOrderAndClippedToTheBoard) {
    // Squares 26 (column 5, row 3) and 9 (column 2, row 1): both corners belong to the region,
    // hence 5 - 2 + 1 = 4 columns and 3 rows.
    EXPECT_EQ(Region_between(3 * Interior_columns + 5, 1 * Interior_columns + 2),
              (Region{2, 1, 4, 3}));
    EXPECT_EQ(Region_between(8, 8), (Region{1, 1, 1, 1}));
    EXPECT_EQ(Clipped({5, 4, 4, 4}), (Region{5, 4, 2, 2}));
    // Columns run from 0 to 6, so a region starting at column 7 has nothing left after clipping.
    EXPECT_TRUE(Clipped({7, 0, 2, 2}).Empty());
    EXPECT_EQ(Copy_region(testing::Records_of_rows(start), {3, 1, 2, 1}),
              (Piece{2, 1, {Box, Goal}}));
}

// The levels a search finds, from a file of six: titles, boxes, verdicts.
class Finding : public ::testing::Test {
  protected:
    Finding() {
        // Despite the names, this level has three boxes and the next one four: a box goes on
        // square 12 and a goal on square 26, which keeps boxes and goals equal.
        const Records one_box = testing::Records_of_rows(start);
        Records two_boxes = one_box;
        two_boxes[Interior_columns + 5] = Box;
        two_boxes[3 * Interior_columns + 5] = Goal;
        d.Replace_level(one_box);
        // The file's rows become 0 one_box, 1 two_boxes, 2 mirrored, 3 a copy of row 0, 4 shifted,
        // 5 empty. Titles belong to rows 1, 2 and 4.
        d.Insert_levels(
            {two_boxes, Mirrored(one_box), one_box, Shifted_right(one_box), Empty_level()},
            {{.title = "Easy One"}, {.title = "the easy mirror"}, {}, {.title = "Ёлка и ЯБЛОКО"}});
        d.Set_current(0);
        book.Record(one_box, Solved(5));
        book.Record(two_boxes, Solved(12));
        Verdict gave_up;
        gave_up.kind = Verdict_kind::Gave_up;
        book.Record(Shifted_right(one_box), gave_up);
    }
    static Verdict Solved(int pushes) {
        Verdict v;
        v.kind = Verdict_kind::Solvable;
        v.pushes = pushes;
        return v;
    }
    static Records Mirrored(const Records& level) {
        Records out{};
        // Square 8 (row 1, column 1) goes to 7 + 7 - 1 - 1 = 12 (row 1, column 5).
        for (int k = 0; k < Level_records; ++k)
            out[(k / Interior_columns) * Interior_columns + Interior_columns - 1 -
                k % Interior_columns] = level[k];
        return out;
    }
    // One column to the right: the first column becomes wall, the last is lost.
    static Records Shifted_right(const Records& level) {
        Records out = level;
        // Square 0 is in the first column, so level[k - 1] is not read there.
        for (int k = 0; k < Level_records; ++k)
            out[k] = k % Interior_columns == 0 ? Wall : level[k - 1];
        return out;
    }
    Document d;
    Verdict_book book;
};

TEST_F(Finding, MatchesEveryPartOfTheFilter) {
    // An unset field does not restrict the search. Row 3 shares row 0's verdict because the book
    // goes by contents, and the mirrored row 2 has none. A limit on pushes leaves out rows without
    // a solution.
    const struct {
        const char* name;
        Level_filter filter;
        std::vector<int> rows;
    } cases[] = {
        {"everything", {}, {0, 1, 2, 3, 4, 5}},
        {"title_in_any_case", {.title = "EASY"}, {1, 2}},
        {"solvable", {.verdict = Verdict_filter::Solvable}, {0, 1, 3}},
        {"gave_up", {.verdict = Verdict_filter::Gave_up}, {4}},
        {"not_known", {.verdict = Verdict_filter::Not_known}, {2}},
        {"never_completed", {.verdict = Verdict_filter::No_solution}, {5}},
        {"four_boxes", {.min_boxes = 4, .max_boxes = 4}, {1}},
        {"no_boxes", {.max_boxes = 0}, {5}},
        {"pushes_up_to_5", {.max_pushes = 5}, {0, 3}},
        {"pushes_and_title", {.title = "easy", .min_pushes = 6}, {1}},
        {"russian_title_in_any_case", {.title = "ёлка и яблоко"}, {4}},
        {"russian_capitals_found_by_small", {.title = "Яблоко"}, {4}},
        {"no_such_title", {.title = "ёж"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Matching_rows(d, book, c.filter), c.rows) << c.name;
}

TEST_F(Finding, TheSameBoardMirroredOrMoved) {
    // Row 4 still matches although its right wall was shifted off the board. The row asked about
    // is in its own answer.
    EXPECT_EQ(Same_board_rows(d, 0), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(Same_board_rows(d, 1), (std::vector<int>{1}));
    EXPECT_EQ(Duplicate_rows(d), (std::vector<int>{0, 2, 3, 4}));
    // A level turned a quarter is its duplicate too, where both fit the board.
    Document turned;
    // Turned a quarter clockwise, this open area of two columns by three rows becomes "$ @" over
    // ".  ", the first level inserted below. The second has its start one square further left and
    // must not match.
    turned.Replace_level(testing::Records_of_rows(
        {"#######", "##@ ###", "##  ###", "##$.###", "#######", "#######"}));
    turned.Insert_levels({testing::Records_of_rows(
                              {"#######", "#$ @###", "#.  ###", "#######", "#######", "#######"}),
                          testing::Records_of_rows(
                              {"#######", "#$@ ###", "#.  ###", "#######", "#######", "#######"})});
    EXPECT_EQ(Duplicate_rows(turned), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace tuko::editor
