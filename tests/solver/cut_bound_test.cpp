// The steps bound of the search for fewer moves, along the cuts between
// columns and rows, against what is left of solutions at the start and after
// each of their pushes.

#include "solver/cut_bound.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace tuko::solver {
namespace {

// Levels whose solutions take boxes round walls, so that more pushes cross
// the cuts than their sides ask for (in the first, pushes there and back
// take the player where it would have walked), and a room with pillars.
const std::vector<std::vector<std::string>> Round_wall_levels = {
    {"#########", "#     .##", "# .  $ ##", "# *  $ ##", "#  . #$##", "##*###@##", "#########"},
    {"#########", "#   .   #", "#  ###  #", "#  $    #", "#   @   #", "#########"},
    {"########", "#.  #  #", "# $ # .#", "#  $   #", "# @    #", "########"},
    {"########", "#  #  .#", "# $#   #", "#   $  #", "#.  @  #", "########"},
    {"#########", "#. . . .#", "# $ $ $ #", "#.# $ #.#", "# $ @ $ #", "#  $ $  #", "#  . .  #",
     "#########"},
};

int Direction_of(char c) {
    return static_cast<int>(std::string("lurd").find(static_cast<char>(std::tolower(c))));
}

// At the start and after each push the rest of a solution, with `pushes`
// pushes and `steps` steps, may not take fewer steps than the bound says.
void Expect_bound_holds(const Puzzle& puzzle, Mask boxes, int player, const std::string& rest) {
    int pushes = 0, steps = 0;
    for (char c : rest) (std::isupper(static_cast<unsigned char>(c)) ? pushes : steps) += 1;
    if (pushes == 0) return;
    const int across = Steps_across_cuts(Cut_flows_of(boxes, puzzle.goals), player, pushes);
    EXPECT_GE(across, 0);
    EXPECT_LE(across, steps);
}

TEST(Cut_bound, NoMoreThanTheRestOfSolutions) {
    for (const auto& rows : Round_wall_levels) {
        const auto level = Level_from_rows(rows);
        ASSERT_TRUE(level.has_value());
        const Solution s = Solve(*level);
        ASSERT_TRUE(s.solved);
        const Puzzle puzzle = Make_puzzle(*level);
        Mask boxes = puzzle.boxes;
        int player = puzzle.player;
        SCOPED_TRACE(s.lurd);
        Expect_bound_holds(puzzle, boxes, player, s.lurd);
        for (std::size_t i = 0; i < s.lurd.size(); ++i) {
            const char c = s.lurd[i];
            const int d = Direction_of(c);
            player += Offset[d];
            if (!std::isupper(static_cast<unsigned char>(c))) continue;
            boxes ^= Bit(player) | Bit(player + Offset[d]);
            Expect_bound_holds(puzzle, boxes, player, s.lurd.substr(i + 1));
        }
    }
}

}  // namespace
}  // namespace tuko::solver
