// Solves every level of the default set, loaded as the game loads it, one by
// one and as a whole (the figure to hold under a second); reports pushes,
// moves and positions expanded as counters. Also times the generator.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "generator.h"
#include "map_file.h"
#include "null_sink.h"
#include "tool.h"

namespace {

using namespace tuko;

std::vector<solver::Level> Default_set() {
    Null_sink sink;
    Game game{sink};
    game.Map_file = TUKO_DEFAULT_MAP;
    std::vector<solver::Level> levels;
    Load_level(game, 1);
    for (std::int32_t n = 1; n <= game.Level_count; ++n) {
        Load_level(game, n);
        levels.push_back(solver::Solver_level(game));
    }
    return levels;
}

void Report(benchmark::State& state, const solver::Solution& s) {
    state.counters["pushes"] = s.pushes;
    state.counters["moves"] = s.moves;
    state.counters["expanded"] = static_cast<double>(s.expanded);
}

void Solve_one(benchmark::State& state, solver::Level level) {
    solver::Solution s;
    for (auto _ : state) {
        s = solver::Solve(level);
        benchmark::DoNotOptimize(s);
    }
    Report(state, s);
}

void Solve_set(benchmark::State& state, std::vector<solver::Level> levels) {
    double expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        for (const auto& level : levels) {
            const solver::Solution s = solver::Solve(level);
            expanded += static_cast<double>(s.expanded);
            benchmark::DoNotOptimize(s);
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["expanded"] = expanded;
}

void Generate_level(benchmark::State& state) {
    solver::Generate_options o;
    o.seed = 7;
    o.boxes = static_cast<int>(state.range(0));
    o.attempts = 10;
    solver::Solution s;
    for (auto _ : state) {
        auto g = solver::Generate(o);
        if (g) s = g->solution;
        benchmark::DoNotOptimize(g);
    }
    Report(state, s);
}

}  // namespace

int main(int argc, char** argv) {
    const auto levels = Default_set();
    for (std::size_t i = 0; i < levels.size(); ++i)
        benchmark::RegisterBenchmark(("Solve/level_" + std::to_string(i + 1)).c_str(), Solve_one,
                                     levels[i])
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Solve_default_set", Solve_set, levels)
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
