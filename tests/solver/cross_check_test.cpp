// The solver against the plain reference search on many small random boards,
// including the unusual cases: no goal, spare boxes, boxes on goals at load,
// odd codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <tuple>

#include "solver/replay.h"
#include "solver/search_plan.h"
#include "solver/solver.h"
#include "tests/solver/reference_search.h"
#include "tests/solver/search_plan_printer.h"

namespace tuko::solver {
namespace {

int Pick(std::mt19937& rng, int n) {
    return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// A board whose interior is at most 5 x 4 (20 squares), so that the reference
// search stays small.
Level Random_level(std::uint32_t seed) {
    std::mt19937 rng(seed);
    Level level{};
    for (auto& column : level.cells)
        for (auto& cell : column) cell = Wall;
    const int width = 3 + Pick(rng, 3), height = 2 + Pick(rng, 3);
    std::vector<std::pair<int, int>> free;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            if (Pick(rng, 6) == 0) continue;
            const std::int32_t odd[] = {5, 7, -1};
            level.cells[x][y] = Pick(rng, 8) == 0 ? odd[Pick(rng, 3)] : Floor;
            free.push_back({x, y});
        }
    std::shuffle(free.begin(), free.end(), rng);
    const int boxes = std::min<int>(1 + Pick(rng, 3), static_cast<int>(free.size()) - 1);
    const int goals = std::min(Pick(rng, 4), boxes);
    const int covered = Pick(rng, goals + 1);
    std::size_t next = 0;
    for (int i = 0; i < covered; ++i) {
        auto [x, y] = free[next++];
        level.cells[x][y] = Box_on_goal;
    }
    for (int i = covered; i < boxes; ++i) {
        auto [x, y] = free[next++];
        level.cells[x][y] = Box;
    }
    for (int i = covered; i < goals && next + 1 < free.size(); ++i) {
        auto [x, y] = free[next++];
        level.cells[x][y] = Goal;
    }
    // The player may stand on a goal: a board can hold that even where a map file cannot.
    std::tie(level.player_x, level.player_y) = free[next];
    return level;
}

// Every plan of the search gives the same answers; these reach each of its
// methods on small boards: the search without a bound first, the bound from the
// start with a narrow search for a ceiling of moves, a narrow search of three
// nodes, rising bounds alone, and the early switch to no bound; then the
// usual plan and rising bounds with every layer expanded on three threads.
// The quick search that proves levels lost would answer most lost boards
// before the others start: only the usual plan has it, and one plan stops it
// after two positions. The last three make the dead groups of boxes at
// once (the last on three threads), which the usual plan leaves to searches
// larger than these. The very last lends its three-thread layers one thread
// at most, as a file's solve does when all but one of its threads are busy.
std::atomic<int> One_free_thread{1};
const Search_plan Plans[] = {
    {},
    {65536, 2000, 256, 1, 256, 0},
    {65536, 2000, 256, 1, 256, 2},
    {0, 2000, 256, 1, 256, 0},
    {0, 3, 256, 1, 256, 0},
    {0, 0, ~std::uint64_t{0}, 1, 256, 0},
    {0, 0, 1, 1, 256, 0},
    {65536, 2000, 256, 3, 0, 0},
    {0, 0, ~std::uint64_t{0}, 3, 0, 0},
    {65536, 2000, 256, 1, 256, 0, 16384, 0},
    {0, 0, ~std::uint64_t{0}, 1, 256, 0, 16384, 0},
    {65536, 2000, 256, 3, 0, 0, 16384, 0},
    {65536, 2000, 256, 3, 0, 4096, 16384, 256, &One_free_thread},
};

class Every_plan : public ::testing::TestWithParam<Search_plan> {};

TEST_P(Every_plan, SolverMatchesReferenceSearchOnRandomBoards) {
    int solvable = 0, unsolvable = 0;
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Level level = Random_level(seed);
        const testing::Reference_answer want = testing::Reference_solve(level);
        const Solution got = Solve(level, {}, GetParam());
        ASSERT_EQ(got.solved, want.solved);
        if (!want.solved) {
            ++unsolvable;
            continue;
        }
        ++solvable;
        EXPECT_EQ(got.pushes, want.pushes);
        EXPECT_EQ(got.moves, want.moves);
        const Replay_result r = Replay(level, got.lurd);
        EXPECT_EQ(r.faulty_at, 0) << got.lurd;
        EXPECT_EQ(r.completed_at, static_cast<int>(got.lurd.size())) << got.lurd;
    }
    // Both answers must be common, or the comparison proves little.
    EXPECT_GT(solvable, 300);
    EXPECT_GT(unsolvable, 300);
}

INSTANTIATE_TEST_SUITE_P(CrossCheck, Every_plan, ::testing::ValuesIn(Plans));

}  // namespace
}  // namespace tuko::solver
