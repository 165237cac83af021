// tuko-map: the map maker's tool for Tuko's level files.
#include <iostream>
#include <map>

#include "tool.h"

namespace {

constexpr const char* kUsage =
    "usage: tuko-map COMMAND ...\n"
    "  info FILE                       levels of a map file and what they hold\n"
    "  export FILE [LEVEL]             levels as text\n"
    "  import [-o OUT] FILE...         text levels into a map file\n"
    "  play [--codes] FILE LEVEL MOVES replay LURD moves through the game's rules\n"
    "  solve [--max-seconds N] [--max-memory MB] FILE LEVEL\n"
    "                                  an optimal solution: fewest pushes, then moves\n"
    "  generate [--seed N] [--boxes N] [--attempts N] [--deepen N] [--min-pushes N]\n"
    "                                  a new level with its optimal solution\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace tuko::map_tool;
    const std::map<std::string, int (*)(const Args&)> commands = {
        {"info", Info}, {"export", Export}, {"import", Import},
        {"play", Play}, {"solve", Solve},   {"generate", Generate}};
    if (argc < 2 || commands.count(argv[1]) == 0) {
        if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
            std::cout << kUsage;
            return 0;
        }
        if (argc < 2)
            std::cerr << kUsage;
        else
            std::cerr << "tuko-map: unknown command '" << argv[1]
                      << "' (tuko-map --help lists them)\n";
        return 2;
    }
    try {
        return commands.at(argv[1])(Args(argv + 2, argv + argc));
    } catch (const Tool_error& e) {
        std::cerr << "tuko-map: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "tuko-map: " << e.what() << "\n";
    }
    return 2;
}
