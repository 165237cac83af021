// Fewest moves among the fewest pushes, where it takes the solver's last
// phase to find them: levels whose plain search is too big, solved by a
// narrow search that proves the pushes and a search for fewer moves below
// its ceiling; and random boards of up to 5 boxes against a search over
// (player, boxes) states, with plans that send small boards the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/level_text.h"
#include "solver/replay.h"
#include "solver/search_plan.h"
#include "solver/solver.h"
#include "tests/solver/reference_search.h"
#include "tests/solver/search_plan_printer.h"

namespace tuko::solver {
namespace {

void Expect_replays(const Level& level, const Solution& s) {
    const Replay_result r = Replay(level, s.lurd);
    EXPECT_EQ(r.faulty_at, 0) << s.lurd;
    EXPECT_EQ(r.completed_at, static_cast<int>(s.lurd.size())) << s.lurd;
}

struct Move_case {
    const char* name;
    std::vector<std::string> rows;
    Search_plan plan;
    int pushes;
    int moves;
};

void PrintTo(const Move_case& c, std::ostream* os) {
    *os << c.name;
}

class Move_phase : public ::testing::TestWithParam<Move_case> {};

TEST_P(Move_phase, FewestPushesThenFewestMoves) {
    const Move_case& c = GetParam();
    const auto level = Level_from_rows(c.rows);
    ASSERT_TRUE(level.has_value());
    const Solution s = Solve(*level, {}, c.plan);
    ASSERT_TRUE(s.solved);
    EXPECT_EQ(s.pushes, c.pushes);
    EXPECT_EQ(s.moves, c.moves);
    Expect_replays(*level, s);
}

// The search without a bound goes first, then the narrow one; the bound at once
// with a narrow search of a few nodes a layer.
constexpr Search_plan Usual{};
constexpr Search_plan Narrow{0, 4, 256};

const Move_case Move_cases[] = {
    // The benchmark set's open hall and pillars: too big for the search
    // without a bound, and the narrow search's first solution is a move or
    // more longer than the optimum.
    {"open_hall_8_boxes",
     {"#########", "#.  .  .#", "# $ $ $ #", "#  $@$  #", "# $ $ $ #", "#.  .  .#", "#.     .#",
      "#########"},
     Usual,
     20,
     41},
    {"pillars_8_boxes",
     {"#########", "#. . . .#", "# $ $ $ #", "#.# $ #.#", "# $ @ $ #", "#  $ $  #", "#  . .  #",
      "#########"},
     Usual,
     15,
     49},
    // Rising bounds whose step passes over a count of pushes: a narrow
    // search at the higher bound finds a solution in that many pushes, which
    // is not the optimum, and a search below its moves would miss the one
    // in fewer pushes but more moves.
    {"a_step_over_the_optimum",
     {"########", "#   #@ #", "#    $.#", "# $ * ##", "#.  #  #", "########"},
     Search_plan{0, 1, 256, 1, 256, 0},
     9,
     19},
    {"a_step_over_the_optimum_with_fewer_moves_beyond",
     {"########", "#    $.#", "# @ $$.#", "# .$# .#", "#     ##", "#######"},
     Search_plan{0, 20, 256, 1, 256, 0},
     14,
     53},
    {"a_step_over_the_optimum_in_a_small_room",
     {"######", "#    #", "# $  #", "#. $.#", "#  **#", "#  #@#", "######"},
     Search_plan{0, 20, 256, 1, 256, 0},
     9,
     20},
};

INSTANTIATE_TEST_SUITE_P(Solver, Move_phase, ::testing::ValuesIn(Move_cases),
                         [](const auto& info) { return std::string(info.param.name); });

int Pick(std::mt19937& rng, int n) {
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// A room of up to 6 x 5 squares with a few walls and 2 to 5 boxes. With
// `pulled`, the boxes start on the goals and the player walks at random,
// pulling now and then the box behind him: the reverse of pushes, so the
// level can be solved. Without, boxes and goals are set at random and most
// such levels cannot.
Level Random_room(std::uint32_t seed, bool pulled) {
    std::mt19937 rng(seed);
    Level level{};
    for (auto& column : level.cells)
        for (auto& cell : column) cell = Wall;
    const int width = 4 + Pick(rng, 3), height = 4 + Pick(rng, 2);
    std::vector<std::pair<int, int>> free;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            if (Pick(rng, 8) == 0) continue;
            level.cells[x][y] = Floor;
            free.push_back({x, y});
        }
    std::shuffle(free.begin(), free.end(), rng);
    const int boxes = std::min<int>(2 + Pick(rng, 4), static_cast<int>(free.size()) / 3);
    std::size_t next = 0;
    for (int i = 0; i < boxes; ++i) {
        auto [x, y] = free[next++];
        level.cells[x][y] = pulled ? Box_on_goal : Box;
    }
    if (!pulled)
        for (int i = 0; i < boxes; ++i) {
            auto [x, y] = free[next++];
            level.cells[x][y] = Goal;
        }
    std::tie(level.player_x, level.player_y) = free[next];
    if (!pulled) return level;
    const int dx[] = {-1, 0, 1, 0}, dy[] = {0, -1, 0, 1};
    const auto cell = [&level](int x, int y) -> std::int32_t& { return level.cells[x][y]; };
    for (int walk = 0; walk < 600; ++walk) {
        const int d = Pick(rng, 4);
        const int x = level.player_x, y = level.player_y, tx = x + dx[d], ty = y + dy[d];
        if (!Is_interior(tx, ty) || cell(tx, ty) == Wall || Holds_box(cell(tx, ty))) continue;
        const int bx = x - dx[d], by = y - dy[d];
        if (Is_interior(bx, by) && Holds_box(cell(bx, by)) && Pick(rng, 2) == 0) {
            cell(bx, by) = cell(bx, by) == Box_on_goal ? Goal : Floor;
            cell(x, y) = cell(x, y) == Goal ? Box_on_goal : Box;
        }
        level.player_x = tx;
        level.player_y = ty;
    }
    return level;
}

struct Random_case {
    std::uint32_t seed;
    Level level;
    testing::Reference_answer answer;
};

// Rooms and the state search's answers, worked out once for every plan: 300
// that can be solved (of every second seed pulled, 2 to 5 boxes) and those
// of the other seeds met on the way, most without a solution.
const std::vector<Random_case>& Random_cases() {
    static const std::vector<Random_case> cases = [] {
        std::vector<Random_case> all;
        int solvable = 0;
        for (std::uint32_t seed = 1; solvable < 300 && seed <= 2000; ++seed) {
            const Level level = Random_room(seed, seed % 2 == 0);
            bool too_big = false;
            const testing::Reference_answer a = testing::State_search(level, 200000, too_big);
            if (too_big) continue;
            solvable += a.solved;
            all.push_back({seed, level, a});
        }
        return all;
    }();
    return cases;
}

class Against_state_search : public ::testing::TestWithParam<Search_plan> {};

TEST_P(Against_state_search, SamePushesAndMovesOnRandomRooms) {
    int solvable = 0, unsolvable = 0, five = 0, long_ones = 0;  // of 6 pushes or more
    for (const Random_case& c : Random_cases()) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const Solution got = Solve(c.level, {}, GetParam());
        ASSERT_EQ(got.solved, c.answer.solved);
        if (!c.answer.solved) {
            ++unsolvable;
            continue;
        }
        ++solvable;
        int boxes = 0;
        for (const auto& column : c.level.cells)
            for (std::int32_t code : column) boxes += Holds_box(code);
        five += boxes == 5;
        long_ones += c.answer.pushes >= 6;
        EXPECT_EQ(got.pushes, c.answer.pushes);
        EXPECT_EQ(got.moves, c.answer.moves);
        Expect_replays(c.level, got);
    }
    // Enough of each, of the largest boards and of long solutions, for the
    // comparison to tell.
    EXPECT_EQ(solvable, 300);
    EXPECT_GT(unsolvable, 100);
    EXPECT_GT(five, 40);
    EXPECT_GT(long_ones, 40);
}

// The usual plan; the bound at once with narrow searches of 1 to 20 nodes a
// layer, which often prove the pushes with a few moves too many.
INSTANTIATE_TEST_SUITE_P(Plans, Against_state_search,
                         ::testing::Values(Search_plan{}, Search_plan{0, 1, 256},
                                           Search_plan{0, 2, 256}, Narrow,
                                           Search_plan{0, 20, 256}));

}  // namespace
}  // namespace tuko::solver
