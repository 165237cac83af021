// The solver over the default set, loaded as the game loads it, level by level
// and as a whole, over the hard levels of hard_levels.xsb one by one, and over
// the levels of 90 pushes and more of long_levels.xsb one by one.
// Counters: boxes, pushes and moves of the optimum (0 when there is none),
// positions expanded, the most memory the search's tables held (MB), and the
// verdict (0 solved, 1 no solution, 2 gave up); every benchmark carries them
// all, as machine-readable reporters require. Each solve runs within 60 s
// and 1 GB, so a level beyond the solver shows as given up, not as a crash.
// Also times the generator, and solves a seeded set of 20 open 7 x 6 rooms
// with 8 to 14 boxes set at random, each within 1 s and 256 MB: a room
// beyond that shows as given up (verdict 2) with the positions it reached.
// bytes_per_position: the peak memory over the positions expanded.
// A seeded set of 40 clustered open rooms of 10 to 16 boxes
// (Clustered_room/, made as Clustered_room() says) keeps to the same limits.
// The hard levels and the open rooms are solved again with their large
// layers expanded on Bench_threads (8) threads (Hard_threads/, Open_room_threads/,
// Clustered_room_threads/),
// and the default set with its levels side by side on Bench_threads (8) threads
// (Solve_default_set_threads, in real time), as is a file of the hard levels,
// the long ones and the clustered rooms (Solve_hard_file_threads), which should
// take little longer than its slowest level, Clustered_room_threads/35, alone.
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

const solver::Limits Bench_limits{60, std::size_t{1} << 30, nullptr};
constexpr int Bench_threads = 8;

using bench::Default_set;
using bench::Titled_levels;

// Open rooms: the whole 7 x 6 interior floor, 8 + (seed % 7) goals and as
// many boxes on squares drawn from the seed, the boxes on squares from which
// a box can still reach a goal, the player on a free square; drawn again
// while the solver proves the room lost before its first push (boxes frozen
// off goals), which would time nothing.
const std::atomic<bool> Stopped_already{true};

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
        const solver::Solution at_once = solver::Solve(level, {0, 0, &Stopped_already});
        if (at_once.verdict == solver::Verdict::No_solution && at_once.expanded == 0) continue;
        return level;
    }
}

const solver::Limits Open_room_limits{1, std::size_t{256} << 20, nullptr};

// Clustered open rooms: the 7 x 6 interior floor with 0 to 3 walls that
// leave it in one piece, 10 + (seed % 7) goals grown as one cluster from a
// square drawn from the seed, and the boxes pulled away from them by a
// player walking at random from a free square, 3,000 to 15,000 pulls: a
// room as a user makes one by hand, solvable by construction, whose pushes
// are soon proven and whose moves are not.
struct Room_cells {
    std::int32_t at[Board_columns][Board_rows];
};

bool In_one_piece(const Room_cells& room) {
    int floor = 0, first_x = 0, first_y = 0;
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y)
            if (room.at[x][y] != Wall && floor++ == 0) std::tie(first_x, first_y) = {x, y};
    std::vector<std::pair<int, int>> todo{{first_x, first_y}};
    bool seen[Board_columns][Board_rows] = {};
    seen[first_x][first_y] = true;
    int reached = 0;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        ++reached;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (room.at[x + dx][y + dy] != Wall && !seen[x + dx][y + dy]) {
                seen[x + dx][y + dy] = true;
                todo.push_back({x + dx, y + dy});
            }
    }
    return reached == floor;
}

// The goals as one cluster and the walls, or nothing when the walls cut the floor.
bool Lay_room(solver::Random& random, std::uint32_t seed, Room_cells& room) {
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) room.at[x][y] = Is_interior(x, y) ? Floor : Wall;
    const auto any_square = [&] {
        return std::pair{1 + random.Below(Board_columns - 2), 1 + random.Below(Board_rows - 2)};
    };
    const int goals = 10 + static_cast<int>(seed % 7);
    const auto [x0, y0] = any_square();
    room.at[x0][y0] = Goal;
    for (int placed = 1; placed < goals;) {
        const auto [x, y] = any_square();
        const bool beside = room.at[x - 1][y] == Goal || room.at[x + 1][y] == Goal ||
                            room.at[x][y - 1] == Goal || room.at[x][y + 1] == Goal;
        if (room.at[x][y] == Floor && beside) {
            room.at[x][y] = Goal;
            ++placed;
        }
    }
    for (int walls = random.Below(4); walls > 0;) {
        const auto [x, y] = any_square();
        if (room.at[x][y] != Floor) continue;
        room.at[x][y] = Wall;
        --walls;
    }
    return In_one_piece(room);
}

// The boxes pulled away from their goals; false when the player walled
// himself in where no box can be pulled.
bool Pull_at_random(solver::Random& random, Room_cells& room, int& px, int& py) {
    const auto walks = [&](int x, int y) {
        return room.at[x][y] == Floor || room.at[x][y] == Goal;
    };
    constexpr std::pair<int, int> Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const int pulls = 3000 + random.Below(12001);
    for (int pulled = 0, since_pull = 0; pulled < pulls; ++since_pull) {
        if (since_pull > 10000) return false;
        const auto [dx, dy] = Steps[random.Below(4)];
        if (!walks(px + dx, py + dy)) continue;
        if (Holds_box(room.at[px - dx][py - dy])) {
            std::int32_t& from = room.at[px - dx][py - dy];
            std::int32_t& to = room.at[px][py];
            from = from == Box_on_goal ? Goal : Floor;
            to = to == Goal ? Box_on_goal : Box;
            ++pulled;
            since_pull = 0;
        }
        px += dx;
        py += dy;
    }
    return true;
}

solver::Level Clustered_room(std::uint32_t seed) {
    solver::Random random(seed);
    Room_cells room;
    int px = 0, py = 0;
    for (;;) {
        if (!Lay_room(random, seed, room)) continue;
        do {
            px = 1 + random.Below(Board_columns - 2);
            py = 1 + random.Below(Board_rows - 2);
        } while (room.at[px][py] != Floor);
        for (int x = 0; x < Board_columns; ++x)
            for (int y = 0; y < Board_rows; ++y)
                if (room.at[x][y] == Goal) room.at[x][y] = Box_on_goal;
        if (Pull_at_random(random, room, px, py)) break;
    }
    solver::Level level{};
    for (int x = 0; x < Board_columns; ++x)
        for (int y = 0; y < Board_rows; ++y) level.cells[x][y] = room.at[x][y];
    level.player_x = px;
    level.player_y = py;
    return level;
}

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
    Solve_within(state, level, Bench_limits);
}

void Solve_one_on_threads(benchmark::State& state, solver::Level level) {
    Solve_within(state, level, Bench_limits, Bench_threads);
}

void Solve_within_on_threads(benchmark::State& state, solver::Level level, solver::Limits limits) {
    Solve_within(state, level, limits, Bench_threads);
}

// Every level of a set, one after another on this thread, or side by side
// on `threads` (as tuko-map solve FILE does).
void Solve_levels(benchmark::State& state, std::vector<solver::Level> levels, int threads) {
    double expanded = 0;
    for (auto _ : state) {
        expanded = 0;
        for (const solver::Solution& s : solver::Solve_set(levels, Bench_limits, threads))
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

// The hard levels, the long ones and the clustered rooms as one file, side
// by side on Bench_threads threads.
void Register_hard_file(const std::vector<bench::Titled_level>& hard,
                        const std::vector<solver::Level>& clustered) {
    std::vector<solver::Level> file;
    for (const auto& titled : {hard, Titled_levels(TUKO_LONG_LEVELS)})
        for (const auto& t : titled) file.push_back(t.level);
    file.insert(file.end(), clustered.begin(), clustered.end());
    benchmark::RegisterBenchmark("Solve_hard_file_threads", Solve_levels, file, Bench_threads)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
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
    benchmark::RegisterBenchmark("Solve_default_set_threads", Solve_levels, levels, Bench_threads)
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
                                     rooms[seed - 1], Open_room_limits, 1)
            ->Unit(benchmark::kMillisecond);
    std::vector<solver::Level> clustered;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) clustered.push_back(Clustered_room(seed));
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
        benchmark::RegisterBenchmark(("Clustered_room/" + std::to_string(seed)).c_str(),
                                     Solve_within, clustered[seed - 1], Open_room_limits, 1)
            ->Unit(benchmark::kMillisecond);
    Register_hard_file(hard, clustered);
    for (std::size_t i = 0; i < hard.size(); ++i)
        benchmark::RegisterBenchmark(
            ("Hard_threads/" + std::to_string(i + 1) + "_" + Name_of(hard[i].title)).c_str(),
            Solve_one_on_threads, hard[i].level)
            ->Unit(benchmark::kMillisecond);
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        benchmark::RegisterBenchmark(("Open_room_threads/" + std::to_string(seed)).c_str(),
                                     Solve_within_on_threads, rooms[seed - 1], Open_room_limits)
            ->Unit(benchmark::kMillisecond);
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
        benchmark::RegisterBenchmark(("Clustered_room_threads/" + std::to_string(seed)).c_str(),
                                     Solve_within_on_threads, clustered[seed - 1], Open_room_limits)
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
