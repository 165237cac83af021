#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "game/null_sink.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

namespace {

constexpr long Default_seconds = 60;
constexpr std::size_t Megabyte = 1024 * 1024;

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

}  // namespace

// The push-optimal solution of a level, loaded exactly as the game loads it.
int Solve(const Args& args) {
    const char* usage = "usage: tuko-map solve [--max-seconds N] [--max-memory MB] FILE LEVEL";
    solver::Limits limits;
    limits.max_seconds = Default_seconds;
    limits.max_memory_bytes = Default_memory();
    Args names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--max-seconds" && arg != "--max-memory") {
            if (arg.size() > 1 && arg[0] == '-') throw Tool_error("unknown option " + arg);
            names.push_back(arg);
            continue;
        }
        if (i + 1 == args.size()) throw Tool_error(usage);
        const std::string& value = args[++i];
        if (arg == "--max-seconds")
            limits.max_seconds = static_cast<double>(Parse_number(value, arg, 1, 31536000));
        else
            limits.max_memory_bytes =
                static_cast<std::size_t>(Parse_number(value, arg, 1, 1048576)) * Megabyte;
    }
    if (names.size() != 2) throw Tool_error(usage);

    const Map_file_view file(names[0]);
    const std::int32_t level = Parse_level(names[1]);
    Null_sink sink;
    Game game{sink};
    file.Load(game, level);
    if (!Is_interior(game.Player_x, game.Player_y))
        throw Tool_error(names[0] + ": level " + std::to_string(level) + " has no start square");

    const solver::Solution solution = solver::Solve(solver::Solver_level(game), limits);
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
        default: {
            const std::string limit =
                solution.stopped_by == solver::Stopped_by::Time
                    ? "time limit " + Fixed(limits.max_seconds, 0) + " s"
                : solution.stopped_by == solver::Stopped_by::Memory
                    ? "memory limit " + std::to_string(limits.max_memory_bytes / Megabyte) + " MB"
                    : "cancelled";
            std::cout << "gave up after " << Fixed(solution.seconds, 1) << " s (" << limit
                      << "), positions " << solution.expanded << "\n";
            return 3;
        }
    }
}

}  // namespace tuko::map_tool
