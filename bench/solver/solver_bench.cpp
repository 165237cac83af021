// The solver over the default set, loaded as the game loads it, level by level
// and as a whole, over the hard levels of hard_levels.xsb one by one, and over
// the generated levels of 90 pushes and more of long_levels.xsb one by one.
// Counters: boxes, pushes and moves of the optimum (0 when there is none),
// positions expanded, the most memory the search's tables held (MB), and the
// verdict (0 solved, 1 no solution, 2 gave up); every benchmark carries them
// all, as machine-readable reporters require. Each solve runs within 60 s
// and 1 GB, so a level beyond the solver shows as given up, not as a crash.
// Also times the generator, and solves a seeded set of 20 open 7 x 6 rooms
// with 8 to 14 boxes set at random, each within 1 s and 256 MB: a room
// beyond that shows as given up (verdict 2) with the positions it reached.
// bytes_per_position: the peak memory over the positions expanded.
// The hard levels and the open rooms are solved again with their large
// layers expanded on kThreads threads (Hard_threads/, Open_room_threads/),
// and the default set with its levels side by side on kThreads threads
// (Solve_default_set_threads, in real time).
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <tuple>
#include <vector>

#include "bench/solver/bench_levels.h"
#include "solver/deadlock.h"
#include "solver/generator.h"
#include "solver/random.h"
#include "solver/search_plan.h"
#include "solver/solve_set.h"
#include "solver/solver.h"

namespace {

using namespace tuko;

const solver::Limits kLimits{60, std::size_t{1} << 30, nullptr};
constexpr int kThreads = 8;

using bench::Default_set;
using bench::Titled_levels;

// Open rooms: the whole 7 x 6 interior floor, 8 + (seed % 7) goals and as
// many boxes on squares drawn from the seed, the boxes on squares from which
// a box can still reach a goal, the player on a free square; drawn again
// while the solver proves the room lost before its first push (boxes frozen
// off goals), which would time nothing.
const std::atomic<bool> kStop{true};

solver::Level Open_room(std::uint32_t seed) {
    solver::Random random(seed);
    const int count = 8 + static_cast<int>(seed % 7);
    for (;;) {
        solver::Level level{};
        std::vector<std::pair<int, int>> squares;
        for (int x = 0; x < Board_columns; ++x)
            for (int y = 0; y < Board_rows; ++y) {
                level.cells[x][y] = Is_interior(x, y) ? Floor : Wall;
                if (Is_interior(x, y)) squares.push_back({x, y});
            }
        random.Shuffle(squares);
        for (int i = 0; i < count; ++i) level.cells[squares[i].first][squares[i].second] = Goal;
        const solver::Square_map dead = solver::Dead_squares(level);
        int boxes = 0;
        std::size_t next = count;
        for (; boxes < count && next < squares.size(); ++next) {
            const auto [x, y] = squares[next];
            if (dead.at[x][y]) continue;
            level.cells[x][y] = Box;
            ++boxes;
        }
        if (boxes < count || next == squares.size()) continue;
        std::tie(level.player_x, level.player_y) = squares[next];
        const solver::Solution at_once = solver::Solve(level, {0, 0, &kStop});
        if (at_once.verdict == solver::Verdict::No_solution && at_once.expanded == 0) continue;
        return level;
    }
}

const solver::Limits kOpen_room_limits{1, std::size_t{256} << 20, nullptr};

void Report(benchmark::State& state, const solver::Level& level, const solver::Solution& s) {
    state.counters["levels"] = 1;
    state.counters["boxes"] = solver::Box_count(level);
    state.counters["pushes"] = s.pushes;
    state.counters["moves"] = s.moves;
    state.counters["positions"] = static_cast<double>(s.expanded);
    state.counters["peak_MB"] = static_cast<double>(s.peak_bytes) / (1024.0 * 1024.0);
    state.counters["bytes_per_position"] =
        s.expanded == 0 ? 0 : static_cast<double>(s.peak_bytes) / static_cast<double>(s.expanded);
    state.counters["verdict"] = s.verdict == solver::Verdict::Solved        ? 0
                                : s.verdict == solver::Verdict::No_solution ? 1
                                                                            : 2;
}

void Solve_within(benchmark::State& state, solver::Level level, solver::Limits limits,
                  int threads = 1) {
    solver::Search_plan plan;
    plan.threads = threads;
    solver::Solution s;
    for (auto _ : state) {
        s = solver::Solve(level, limits, plan);
        benchmark::DoNotOptimize(s);
    }
    Report(state, level, s);
}

void Solve_one(benchmark::State& state, solver::Level level) {
    Solve_within(state, level, kLimits);
}

void Solve_one_on_threads(benchmark::State& state, solver::Level level) {
    Solve_within(state, level, kLimits, kThreads);
}

void Solve_within_on_threads(benchmark::State& state, solver::Level level, solver::Limits limits) {
    Solve_within(state, level, limits, kThreads);
}

// Every level of a set, one after another on this thread, or side by side
// on `threads` (as tuko-map solve FILE does).
void Solve_levels(benchmark::State& state, std::vector<solver::Level> levels, int threads) {
    double expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        for (const solver::Solution& s : solver::Solve_set(levels, kLimits, threads))
            expanded += static_cast<double>(s.expanded);
    }
    // The counters of a single level too, as zeros: machine-readable
    // reporters want every run to carry the same ones.
    solver::Solution all;
    all.verdict = solver::Verdict::Solved;
    Report(state, solver::Level{}, all);
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["positions"] = expanded;
}

void Generate_level(benchmark::State& state) {
    solver::Generate_options o;
    o.seed = 7;
    o.boxes = static_cast<int>(state.range(0));
    o.attempts = 10;
    solver::Solution s;
    solver::Level level{};
    for (auto _ : state) {
        auto g = solver::Generate(o);
        if (g) {
            s = g->solution;
            level = g->level;
        }
        benchmark::DoNotOptimize(g);
    }
    Report(state, level, s);
}

// A benchmark name of letters, digits and underscores.
std::string Name_of(const std::string& title) {
    std::string name;
    for (char c : title) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    const auto levels = Default_set();
    for (std::size_t i = 0; i < levels.size(); ++i)
        benchmark::RegisterBenchmark(("Solve/level_" + std::to_string(i + 1)).c_str(), Solve_one,
                                     levels[i])
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Solve_default_set", Solve_levels, levels, 1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Solve_default_set_threads", Solve_levels, levels, kThreads)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const auto hard = Titled_levels(TUKO_HARD_LEVELS);
    for (const auto& [group, titled] :
         {std::pair{"Hard/", hard}, std::pair{"Long/", Titled_levels(TUKO_LONG_LEVELS)}}) {
        for (std::size_t i = 0; i < titled.size(); ++i)
            benchmark::RegisterBenchmark(
                (group + std::to_string(i + 1) + "_" + Name_of(titled[i].title)).c_str(), Solve_one,
                titled[i].level)
                ->Unit(benchmark::kMillisecond);
    }
    std::vector<solver::Level> rooms;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) rooms.push_back(Open_room(seed));
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        benchmark::RegisterBenchmark(("Open_room/" + std::to_string(seed)).c_str(), Solve_within,
                                     rooms[seed - 1], kOpen_room_limits, 1)
            ->Unit(benchmark::kMillisecond);
    for (std::size_t i = 0; i < hard.size(); ++i)
        benchmark::RegisterBenchmark(
            ("Hard_threads/" + std::to_string(i + 1) + "_" + Name_of(hard[i].title)).c_str(),
            Solve_one_on_threads, hard[i].level)
            ->Unit(benchmark::kMillisecond);
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        benchmark::RegisterBenchmark(("Open_room_threads/" + std::to_string(seed)).c_str(),
                                     Solve_within_on_threads, rooms[seed - 1], kOpen_room_limits)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Generate", Generate_level)
        ->Arg(2)
        ->Arg(4)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
