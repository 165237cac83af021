// tuko-map: the map maker's tool for Tuko's level files.
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <map>

#include "tools/tuko-map/output.h"
#include "tools/tuko-map/tool.h"

namespace {

constexpr const char* Usage =
    "usage: tuko-map COMMAND ...\n"
    "  info FILE                       levels of a map file and what they hold\n"
    "  export FILE [LEVEL]             levels as text\n"
    "  import [--max-seconds N] [-o OUT] FILE...\n"
    "                                  text levels into a map file (- standard input)\n"
    "  play [--codes] FILE LEVEL MOVES replay LURD moves through the game's rules\n"
    "  solve [--max-seconds N] [--max-memory MB] [--threads N] FILE [LEVEL]\n"
    "                                  an optimal solution: fewest pushes, then moves\n"
    "                                  (of every level, side by side, without LEVEL)\n"
    "  generate [--seed N] [--boxes N] [--attempts N] [--deepen N] [--climb N]\n"
    "           [--aim clear|any] [--max-boxes N] [--rounds N] [--max-floor N]\n"
    "           [--max-positions N] [--from FILE] [--threads N] [--min-pushes N]\n"
    "           [--max-seconds N]\n"
    "                                  a new level with its optimal solution\n"
    "    --climb N        climb each room N changes (goals, walls) to a farther start\n"
    "    --aim any        climb to the farthest start even with boxes on goals\n"
    "                     (default clear: every box off its goal)\n"
    "    --rounds N       N rounds of rooms, each climbing on from the best so far\n"
    "    --max-boxes N    the climb may add boxes up to N\n"
    "    --max-floor N    rooms of up to N floor squares (default 28)\n"
    "    --max-positions N  rooms whose backward search grows past N positions\n"
    "                     are passed over (default 300000)\n"
    "  --version                       the version of tuko-map\n";

// A standard descriptor that was closed is held by /dev/null opened the wrong
// way round, so that no file the tool opens takes its number: output to it
// then fails, as it should, instead of landing in that file.
void Hold_closed_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0) {
            const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
            if (held >= 0 && held != fd) close(held);
        }
}

int Run(int argc, char** argv) {
    using namespace tuko::map_tool;
    const std::map<std::string, int (*)(const Args&)> commands = {
        {"info", Info}, {"export", Export}, {"import", Import},
        {"play", Play}, {"solve", Solve},   {"generate", Generate}};
    if (argc < 2 || commands.count(argv[1]) == 0) {
        if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
            std::cout << Usage;
            return 0;
        }
        if (argc >= 2 && std::string(argv[1]) == "--version") {
            std::cout << "tuko-map " << TUKO_VERSION << "\n";
            return 0;
        }
        if (argc < 2)
            std::cerr << Usage;
        else
            std::cerr << "tuko-map: unknown command '" << Quoted(argv[1])
                      << "' (tuko-map --help lists them)\n";
        return 2;
    }
    return commands.at(argv[1])(Args(argv + 2, argv + argc));
}

}  // namespace

// Exit 0 success, 1 a "no" answer, 3 a limit reached, 2 an error, told on one
// line of stderr; output that could not be written is an error too.
int main(int argc, char** argv) {
    using namespace tuko::map_tool;
    Hold_closed_standard_descriptors();
    Check_standard_output();
    int code = 2;
    try {
        code = Run(argc, argv);
    } catch (const std::ios_base::failure&) {
        // The cause is told below.
    } catch (const std::exception& e) {
        std::cerr << "tuko-map: " << e.what() << "\n";
    }
    const std::string failed = Finish_standard_output();
    if (!failed.empty()) {
        std::cerr << "tuko-map: cannot write output: " << failed << "\n";
        return 2;
    }
    return code;
}
