// Loading a level costs the same whatever its number (the loader seeks), and
// how many moves per second the key rule carries out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "files/map_file.h"
#include "game/level_loader.h"
#include "game/moves.h"
#include "game/null_sink.h"

namespace {

constexpr std::int32_t Level_count_to_load = 100000;

const std::string& Big_file() {
    static const std::string path = [] {
        const auto p = (std::filesystem::temp_directory_path() / "tuko-bench-100000.mp").string();
        std::vector<char> level(tuko::Level_bytes, 0);
        level[0] = tuko::Start;
        level[4] = tuko::Box;
        level[8] = tuko::Goal;
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < Level_count_to_load; ++i) out.write(level.data(), level.size());
        return p;
    }();
    return path;
}

void Load(benchmark::State& state, std::int32_t level) {
    tuko::Null_sink sink;
    tuko::Game game{sink};
    for (auto _ : state) {
        tuko::Load_level(game, tuko::files::Read_map_level(Big_file(), level));
        benchmark::DoNotOptimize(game.Goals_left);
    }
}
void BM_LoadFirstLevel(benchmark::State& state) {
    Load(state, 1);
}
void BM_LoadLastLevel(benchmark::State& state) {
    Load(state, Level_count_to_load);
}
BENCHMARK(BM_LoadFirstLevel);
BENCHMARK(BM_LoadLastLevel);

// Back and forth across an empty room: steps only, each one shown.
void BM_KeyRuleMoves(benchmark::State& state) {
    tuko::Null_sink sink;
    tuko::files::Map_bytes_levels levels;  // never asked: the goal is never covered
    tuko::Game game{sink};
    for (int x = 0; x < tuko::Board_columns; ++x)
        for (int y = 0; y < tuko::Board_rows; ++y)
            game.Board[x][y] = tuko::Is_interior(x, y) ? tuko::Floor : tuko::Wall;
    game.Board[7][6] = tuko::Goal;
    game.Player_x = 1;
    game.Player_y = 1;
    game.Playing = true;
    std::uint16_t key = tuko::Arrow_right;
    for (auto _ : state) {
        if (game.Player_x == 7) key = tuko::Arrow_left;
        if (game.Player_x == 1) key = tuko::Arrow_right;
        tuko::Key_down(game, levels, key);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyRuleMoves);

}  // namespace

BENCHMARK_MAIN();
