// The lower bound on the pushes asked of many box sets in turn, as a search
// asks it: each answer is that set's own, whatever was asked before.

#include "solver/lower_bound.h"

#include <gtest/gtest.h>

#include <vector>

#include "solver/level_text.h"
#include "solver/puzzle.h"

namespace tuko::solver {
namespace {

const std::vector<std::string> Room = {
    "#########",  //
    "#  .    #",  //
    "# $  #  #",  //
    "#   @   #",  //
    "## $   ##",  //
    "#    .  #",  //
    "#  #    #",  //
    "#########",
};

// The bound a fresh one gives for `boxes` as its first question.
int First_answer(const Puzzle& puzzle, Mask boxes) {
    Lower_bound fresh(puzzle);
    return fresh.Pushes(boxes);
}

TEST(Lower_bound, AnswersEachBoxSetWithItsOwnBound) {
    const auto level = Level_from_rows(Room);
    ASSERT_TRUE(level.has_value());
    const Puzzle puzzle = Make_puzzle(*level);
    std::vector<Mask> sets;
    for (Mask first = puzzle.floor; first != 0; first &= first - 1)
        for (Mask second = first & (first - 1); second != 0; second &= second - 1)
            sets.push_back(Bit(Lowest(first)) | Bit(Lowest(second)));
    ASSERT_GT(sets.size(), 100u);

    std::vector<int> expected;
    for (Mask boxes : sets) expected.push_back(First_answer(puzzle, boxes));
    Lower_bound asked(puzzle);
    int differing = 0;
    // Forwards and back, so that each set comes after others and after itself.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < sets.size(); ++k) {
            const std::size_t i = pass == 0 ? k : sets.size() - 1 - k;
            EXPECT_EQ(asked.Pushes(sets[i]), expected[i]) << "set " << i << " of pass " << pass;
            differing += i > 0 && expected[i] != expected[i - 1];
        }
    EXPECT_GT(differing, 50) << "too few different bounds to tell one set's from another's";
}

}  // namespace
}  // namespace tuko::solver
