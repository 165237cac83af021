#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "game/null_sink.h"
#include "solver/cores.h"
#include "solver/solve_set.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

namespace {

constexpr long Default_seconds = 60;
constexpr std::size_t Megabyte = std::size_t{1} << 20;

// A quarter of the machine's memory: room for a long search that leaves the desktop usable.
std::size_t Default_memory() {
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page <= 0) return 1024 * Megabyte;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(page) / 4;
}

std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// The line that says how a search ended short of a solution.
std::string Gave_up_line(const solver::Solution& solution, const solver::Limits& limits) {
    const std::string limit =
        solution.stopped_by == solver::Stopped_by::Time
            ? "time limit " + Fixed(limits.max_seconds, 0) + " s"
        : solution.stopped_by == solver::Stopped_by::Memory
            ? "memory limit " + std::to_string(limits.max_memory_bytes / Megabyte) + " MB"
            : "cancelled";
    return "gave up after " + Fixed(solution.seconds, 1) + " s (" + limit + "), positions " +
           std::to_string(solution.expanded);
}

struct Solve_options {
    solver::Limits limits;
    int threads = 0;  // 0: one per core the process may run on
    Args names;       // FILE and LEVEL, or FILE alone
};

Solve_options Parse_solve_options(const Args& args, const char* usage) {
    Solve_options options;
    options.limits.max_seconds = Default_seconds;
    options.limits.max_memory_bytes = Default_memory();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--max-seconds" && arg != "--max-memory" && arg != "--threads") {
            if (arg.size() > 1 && arg[0] == '-') throw Tool_error("unknown option " + arg);
            options.names.push_back(arg);
            continue;
        }
        if (i + 1 == args.size()) throw Tool_error(usage);
        const std::string& value = args[++i];
        if (arg == "--max-seconds")
            options.limits.max_seconds = static_cast<double>(Parse_number(value, arg, 1, 31536000));
        else if (arg == "--max-memory")
            options.limits.max_memory_bytes =
                static_cast<std::size_t>(Parse_number(value, arg, 1, 1048576)) * Megabyte;
        else
            options.threads = static_cast<int>(Parse_number(value, arg, 0, 1024));
    }
    if (options.names.empty() || options.names.size() > 2) throw Tool_error(usage);
    return options;
}

// The board of a level as the game loads it; nothing when the level has no start square.
std::optional<solver::Level> Loaded_level(const Map_file_view& file, std::int32_t level) {
    Null_sink sink;
    Game game{sink};
    file.Load(game, level);
    if (!Is_interior(game.Player_x, game.Player_y)) return std::nullopt;
    return solver::Solver_level(game);
}

// One level, its large layers expanded on the threads.
int Solve_one(const Map_file_view& file, const std::string& name, std::int32_t level,
              const Solve_options& options) {
    const solver::Limits& limits = options.limits;
    const auto board = Loaded_level(file, level);
    if (!board)
        throw Tool_error(name + ": level " + std::to_string(level) + " has no start square");
    const int threads = options.threads > 0 ? options.threads : solver::Cores_available();
    const solver::Solution solution = solver::Solve(*board, limits, threads);
    switch (solution.verdict) {
        case solver::Verdict::Solved:
            std::cout << solution.lurd << "\n"
                      << "pushes " << solution.pushes << " moves " << solution.moves << "\n"
                      << "positions " << solution.expanded << "\n";
            return 0;
        case solver::Verdict::No_solution:
            std::cout << "no solution\n"
                      << "positions " << solution.expanded << "\n";
            return 1;
        default:
            std::cout << Gave_up_line(solution, limits) << "\n";
            return 3;
    }
}

// Every level of the file, side by side on the threads, a line each in order.
// A level without a start square cannot be played, and counts as unsolvable.
int Solve_all(const Map_file_view& file, const Solve_options& options) {
    std::vector<solver::Level> boards;
    std::vector<std::int32_t> numbers;  // of the levels with a start square
    for (std::int32_t n = 1; n <= file.Level_count(); ++n)
        if (const auto board = Loaded_level(file, n)) {
            boards.push_back(*board);
            numbers.push_back(n);
        }
    // A level short of memory at last had all of it, alone: its limits are the tool's.
    const std::vector<solver::Solution> solutions =
        solver::Solve_set(boards, options.limits, options.threads);
    bool none = false, gave_up = false;
    for (std::int32_t n = 1, next = 0; n <= file.Level_count(); ++n) {
        std::cout << "level " << n << ": ";
        if (static_cast<std::size_t>(next) == numbers.size() || numbers[next] != n) {
            std::cout << "no start square\n";
            none = true;
            continue;
        }
        const solver::Solution& s = solutions[static_cast<std::size_t>(next++)];
        if (s.verdict == solver::Verdict::Solved) {
            std::cout << "pushes " << s.pushes << " moves " << s.moves << " positions "
                      << s.expanded << " " << s.lurd << "\n";
        } else if (s.verdict == solver::Verdict::No_solution) {
            std::cout << "no solution, positions " << s.expanded << "\n";
            none = true;
        } else {
            std::cout << Gave_up_line(s, options.limits) << "\n";
            gave_up = true;
        }
    }
    return gave_up ? 3 : none ? 1 : 0;
}

}  // namespace

// The optimal solution of a level, loaded exactly as the game loads it, or
// of every level of the file when no level is named.
int Solve(const Args& args) {
    const char* usage =
        "usage: tuko-map solve [--max-seconds N] [--max-memory MB] [--threads N] FILE [LEVEL]";
    const Solve_options options = Parse_solve_options(args, usage);
    const Map_file_view file(options.names[0]);
    if (options.names.size() == 1) return Solve_all(file, options);
    return Solve_one(file, options.names[0], Parse_level(options.names[1]), options);
}

}  // namespace tuko::map_tool
