// Generated levels: repeatable from a seed, solvable with the optimum they
// claim, and shaped like a designed room.

#include "solver/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "solver/level_text.h"
#include "solver/pull_search.h"
#include "solver/puzzle.h"
#include "solver/replay.h"

namespace tuko::solver {

// How the list of tests names the options of a generation.
void PrintTo(const Generate_options& o, std::ostream* out) {
    *out << "seed " << o.seed << ", " << o.boxes << " boxes, " << o.attempts << " attempts";
    if (o.climb_steps > 0) *out << ", climb " << o.climb_steps;
    if (o.max_boxes > 0) *out << ", up to " << o.max_boxes << " boxes";
    if (o.threads != 1) *out << ", " << o.threads << " threads";
}

namespace {

// Generates levels from small option sets and checks them by means other than the generator's own
// word: a second run, a fresh Solve, a Replay of the solution, and a walk over the board. Options
// fixes the number of attempts at 8, and improve_steps stays 0 unless given. The parameterised
// tests each call Generate again with the same options, so they rely on the repeatability that the
// first test checks.
Generate_options Options(std::uint32_t seed, int boxes, int improve_steps = 0) {
    Generate_options o;
    o.seed = seed;
    o.boxes = boxes;
    o.attempts = 8;
    o.improve_steps = improve_steps;
    return o;
}

TEST(Generator, SameSeedSameLevel) {
    const auto a = Generate(Options(11, 3, 30));
    const auto b = Generate(Options(11, 3, 30));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Level_rows(a->level), Level_rows(b->level));
    EXPECT_EQ(a->solution.lurd, b->solution.lurd);
    const auto c = Generate(Options(12, 3, 30));
    ASSERT_TRUE(c);
    EXPECT_NE(Level_rows(a->level), Level_rows(c->level)) << "the seed must matter";
}

// Every room tried is counted once, in order, up to the last; the level
// reported, once there is one, ends as the level returned, its score never
// falling (its pushes may: a level of fewer pushes may score more).
void Expect_progress(const std::vector<Generate_progress>& seen, int attempts,
                     const Generated& level) {
    ASSERT_FALSE(seen.empty());
    int rooms = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].attempts == rooms || seen[i].attempts == rooms + 1) << i;
        rooms = seen[i].attempts;
        EXPECT_EQ(seen[i].best_pushes > 0, seen[i].best_score > 0) << i;
        if (i > 0) {
            EXPECT_GE(seen[i].best_score, seen[i - 1].best_score) << i;
        }
    }
    EXPECT_EQ(rooms, attempts);
    EXPECT_EQ(seen.back().best_pushes, level.solution.pushes);
    EXPECT_EQ(seen.back().best_score, level.score);
}

// The progress callback does not change the result.
TEST(Generator, ReportsProgressAfterEachRoom) {
    Generate_options o = Options(11, 3, 30);
    std::vector<Generate_progress> seen;
    o.progress = [&seen](const Generate_progress& p) { seen.push_back(p); };
    const auto level = Generate(o);
    const auto quiet = Generate(Options(11, 3, 30));
    ASSERT_TRUE(level && quiet);
    EXPECT_EQ(level->solution.lurd, quiet->solution.lurd);
    Expect_progress(seen, o.attempts, *level);
}

// Compares exact codes, so a box on a goal is counted neither as Box nor as Goal; callers add it
// themselves.
int Count_code(const Level& level, std::int32_t code) {
    int n = 0;
    for (const auto& column : level.cells)
        for (std::int32_t c : column) n += c == code;
    return n;
}

// Whatever is not a wall counts as open, boxes and goals included. The coordinates are not
// checked, so they must lie on the board.
bool Is_open(const Level& level, int x, int y) {
    return level.cells[x][y] != Wall;
}

class Generated_levels : public ::testing::TestWithParam<Generate_options> {};

TEST_P(Generated_levels, SolvableWithTheClaimedOptimum) {
    const Generate_options& o = GetParam();
    const auto g = Generate(o);
    ASSERT_TRUE(g.has_value());
    // Solved afresh from the board alone, so the claimed counts are not compared with themselves.
    const Solution again = Solve(g->level);
    ASSERT_TRUE(again.solved);
    EXPECT_EQ(again.pushes, g->solution.pushes);
    EXPECT_EQ(again.moves, g->solution.moves);
    EXPECT_GE(g->solution.pushes, o.min_pushes);
    EXPECT_LE(g->solution.pushes, o.max_pushes);
    const Replay_result r = Replay(g->level, g->solution.lurd);
    EXPECT_EQ(r.faulty_at, 0);
    EXPECT_EQ(r.completed_at, static_cast<int>(g->solution.lurd.size()));
}

TEST_P(Generated_levels, LooksLikeADesignedRoom) {
    const Generate_options& o = GetParam();
    const auto g = Generate(o);
    ASSERT_TRUE(g.has_value());
    const Level& level = g->level;
    const int boxes = Count_code(level, Box) + Count_code(level, Box_on_goal);
    // As many as asked, or with a climb that may add boxes, up to its most.
    EXPECT_GE(boxes, o.boxes);
    EXPECT_LE(boxes, std::max(o.boxes, o.max_boxes));
    EXPECT_EQ(Count_code(level, Goal) + Count_code(level, Box_on_goal), boxes);
    // One start square, on plain floor, as a map file can store it.
    EXPECT_EQ(level.cells[level.player_x][level.player_y], Floor);

    const Solution_shape shape = Shape_of(level, g->solution.lurd);
    EXPECT_TRUE(shape.every_box_pushed);
    int floor = 0, reached = 0;
    std::vector<std::pair<int, int>> todo = {{level.player_x, level.player_y}};
    bool seen[Board_columns][Board_rows] = {};
    seen[level.player_x][level.player_y] = true;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        ++reached;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i)
            if (Is_open(level, x + dx[i], y + dy[i]) && !seen[x + dx[i]][y + dy[i]]) {
                seen[x + dx[i]][y + dy[i]] = true;
                todo.push_back({x + dx[i], y + dy[i]});
            }
    }
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) {
            const bool border = x == 0 || y == 0 || x == Board_columns - 1 || y == Board_rows - 1;
            if (border) {
                EXPECT_EQ(level.cells[x][y], Wall) << x << "," << y;
                continue;
            }
            const int walls = !Is_open(level, x - 1, y) + !Is_open(level, x + 1, y) +
                              !Is_open(level, x, y - 1) + !Is_open(level, x, y + 1);
            if (!Is_open(level, x, y)) {
                EXPECT_GT(walls, 0) << "lone wall stone at " << x << "," << y;
                continue;
            }
            ++floor;
            if (walls >= 3) {
                EXPECT_TRUE(Has(shape.used, Square_of(x, y)))
                    << "dead end the solution never enters at " << x << "," << y;
            }
        }
    EXPECT_EQ(reached, floor) << "every floor square joined to the rest";
}

const Generate_options Option_sets[] = {
    Options(1, 1),
    Options(2, 2),
    Options(3, 3, 40),
    Options(4, 4, 40),
    [] {
        Generate_options o = Options(5, 2);
        o.max_pushes = 4;
        return o;
    }(),
    [] {
        Generate_options o = Options(6, 3);
        o.min_pushes = 8;
        return o;
    }(),
    [] {
        Generate_options o = Options(7, 4);
        o.climb_steps = 200;
        o.threads = 3;
        return o;
    }(),
    [] {
        Generate_options o = Options(8, 2);
        o.climb_steps = 400;
        o.max_boxes = 4;
        o.threads = 2;
        return o;
    }(),
};

INSTANTIATE_TEST_SUITE_P(Generator, Generated_levels, ::testing::ValuesIn(Option_sets),
                         [](const auto& info) {
                             return "seed" + std::to_string(info.param.seed) + "_boxes" +
                                    std::to_string(info.param.boxes);
                         });

Generate_options Climbing(int climb_steps, int threads) {
    Generate_options o = Options(5, 4);
    o.attempts = 4;
    o.climb_steps = climb_steps;
    o.threads = threads;
    return o;
}

// Rooms tried side by side come each from a seed of its own, so the level
// does not depend on the number of threads nor on which finished first.
TEST(Generator, SideBySideTheSameLevelOnAnyNumberOfThreads) {
    const auto two = Generate(Climbing(60, 2));
    const auto five = Generate(Climbing(60, 5));
    ASSERT_TRUE(two && five);
    EXPECT_EQ(Level_rows(two->level), Level_rows(five->level));
    EXPECT_EQ(two->solution.lurd, five->solution.lurd);
}

// The climb keeps the farthest room it meets: from the same rooms it ends
// with longer solutions.
TEST(Generator, ClimbingReachesLongerSolutions) {
    const auto plain = Generate(Climbing(0, 4));
    const auto climbed = Generate(Climbing(1000, 4));
    ASSERT_TRUE(plain && climbed);
    EXPECT_GT(climbed->solution.pushes, plain->solution.pushes);
    EXPECT_GE(climbed->solution.pushes, 35);
}

// Climbing from a level keeps its goals' count and comes no closer than the
// farthest clear start of its room.
TEST(Generator, ClimbsFromAGivenLevel) {
    const auto start = Generate(Options(3, 3, 40));
    ASSERT_TRUE(start);
    const Puzzle room = Make_puzzle(start->level);
    const int depth = Farthest_positions(room.floor, room.goals, 1000000).clear_depth;
    Generate_options o = Climbing(200, 2);
    o.boxes = 3;
    o.from = start->level;
    const auto deeper = Generate(o);
    ASSERT_TRUE(deeper);
    EXPECT_EQ(Count_code(deeper->level, Goal) + Count_code(deeper->level, Box_on_goal), 3);
    EXPECT_GE(deeper->solution.pushes, depth);
    EXPECT_GT(deeper->solution.pushes, start->solution.pushes);
}

// Aimed at any start, the climb from a level ends no closer than the
// farthest start of that level's room, boxes on goals or not.
TEST(Generator, ClimbsToAnyStartFromAGivenLevel) {
    const auto start = Generate(Options(3, 3, 40));
    ASSERT_TRUE(start);
    const Puzzle room = Make_puzzle(start->level);
    const int depth = Farthest_positions(room.floor, room.goals, 1000000).depth;
    Generate_options o = Climbing(200, 2);
    o.boxes = 3;
    o.from = start->level;
    o.climb_to_any_start = true;
    const auto deeper = Generate(o);
    ASSERT_TRUE(deeper);
    const Puzzle climbed = Make_puzzle(deeper->level);
    EXPECT_GE(Farthest_positions(climbed.floor, climbed.goals, 1000000).depth, depth);
    EXPECT_GT(deeper->solution.pushes, start->solution.pushes);
}

// More boxes make for longer solutions: a climb that may add them does.
TEST(Generator, ClimbMayAddBoxes) {
    Generate_options o = Climbing(400, 2);
    o.boxes = 2;
    o.max_boxes = 4;
    const auto g = Generate(o);
    ASSERT_TRUE(g);
    EXPECT_GT(Count_code(g->level, Box) + Count_code(g->level, Box_on_goal), 2);
}

// Rounds climb on from the best level so far: never a worse level than the
// first round alone, here a longer one; the same on any number of threads;
// the rooms of every round counted on.
TEST(Generator, RoundsClimbOnFromTheBestSoFar) {
    Generate_options one = Climbing(150, 2);
    one.attempts = 2;
    const auto first = Generate(one);
    std::vector<std::optional<Generated>> rounds;
    std::vector<Generate_progress> seen;
    for (int threads : {2, 4}) {
        Generate_options o = one;
        o.rounds = 4;
        o.threads = threads;
        if (threads == 2) o.progress = [&seen](const Generate_progress& p) { seen.push_back(p); };
        rounds.push_back(Generate(o));
    }
    ASSERT_TRUE(first && rounds[0] && rounds[1]);
    EXPECT_GT(rounds[0]->score, first->score);
    EXPECT_GT(rounds[0]->solution.pushes, first->solution.pushes);
    EXPECT_EQ(Level_rows(rounds[0]->level), Level_rows(rounds[1]->level));
    EXPECT_EQ(rounds[0]->solution.lurd, rounds[1]->solution.lurd);
    Expect_progress(seen, 4 * one.attempts, *rounds[0]);
}

TEST(Generator, SideBySideReportsEveryRoomOnTheCallersThread) {
    Generate_options o = Climbing(40, 3);
    o.attempts = 6;
    std::vector<Generate_progress> seen;
    const std::thread::id caller = std::this_thread::get_id();
    bool on_caller = true;
    o.progress = [&](const Generate_progress& p) {
        seen.push_back(p);
        on_caller = on_caller && std::this_thread::get_id() == caller;
    };
    const auto level = Generate(o);
    ASSERT_TRUE(level);
    EXPECT_TRUE(on_caller);
    Expect_progress(seen, o.attempts, *level);
}

// Box lines and box changes of a solution, counted by hand.
TEST(SolutionShape, CountsLinesAndChanges) {
    const auto level = Level_from_rows({"#######", "#  .  #", "#@$ $.#", "#     #", "#######"});
    ASSERT_TRUE(level.has_value());
    // The left box right, then up onto the top goal; then the right box right.
    const char* lurd = "RdrUR";
    ASSERT_EQ(Replay(*level, lurd).completed_at, 5);
    const Solution_shape s = Shape_of(*level, lurd);
    // R pushes the left box right, d and r walk around below it, U pushes it up, and the last R
    // pushes the other box: three straight runs, with one switch from box to box.
    EXPECT_EQ(s.box_lines, 3);
    EXPECT_EQ(s.box_changes, 1);
    EXPECT_TRUE(s.every_box_pushed);
    EXPECT_TRUE(Has(s.used, Square_of(5, 2))) << "the square a box was pushed onto";
    EXPECT_FALSE(Has(s.used, Square_of(6, 1)));
}

}  // namespace
}  // namespace tuko::solver
