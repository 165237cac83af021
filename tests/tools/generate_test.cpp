// tuko-map generate with a time limit, and what a user at a terminal sees
// while it searches.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

// Far more work than a second holds on any machine.
const std::vector<std::string> Long_search = {
    TUKO_MAP, "generate", "--seed", "3", "--boxes", "6", "--attempts", "100000", "--deepen", "50"};

TEST(Generate, StoppedByItsLimitPrintsTheBestLevelSoFarAndExitsThree) {
    Temp_dir dir;
    auto args = Long_search;
    args.insert(args.end(), {"--max-seconds", "1"});
    const Run_result r = Run_program(args, dir / ".");
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.err.rfind("tuko-map: note: the time limit of 1 s stopped the search; ", 0), 0u)
        << r.err;
    EXPECT_EQ(r.Err_lines(), 1) << r.err;
    // A level with its solution, ready for import, or "no level" when none came in time.
    if (r.out != "no level\n") {
        EXPECT_EQ(r.out.rfind("; seed 3, 6 boxes, ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("\n; solution: "), std::string::npos) << r.out;
    }
}

// The rooms are seeded one by one, so the threads they run on do not change the answer.
TEST(Generate, AnyNumberOfThreadsAboveOneGivesTheSameLevel) {
    Temp_dir dir;
    std::vector<std::string> outputs;
    for (const char* threads : {"0", "2", "5"}) {
        const Run_result r = Run_program({TUKO_MAP, "generate", "--seed", "4", "--boxes", "3",
                                          "--attempts", "12", "--threads", threads},
                                         dir / ".");
        EXPECT_EQ(r.code, 0) << threads << ": " << r.err;
        EXPECT_EQ(r.out.rfind("; seed 4, 3 boxes, ", 0), 0u) << r.out;
        outputs.push_back(r.out);
    }
    EXPECT_EQ(outputs[1], outputs[0]);
    EXPECT_EQ(outputs[2], outputs[0]);
}

// The squares of the rows that hold a goal, row by row.
std::string Goals_of(const std::string& text) {
    std::string goals;
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == ';') continue;
        for (char& c : row) c = c == '.' || c == '*' || c == '+' ? 'g' : '-';
        goals += row.substr(0, row.find_last_of('g') + 1) + "\n";
    }
    return goals;
}

// Without a climb, every room is the given level's floor and goals, and the
// level printed counts its own boxes, not --boxes.
TEST(Generate, FromALevelKeepsItsGoalsAndCountsItsBoxes) {
    Temp_dir dir;
    const std::string six_boxes =
        "#########\n#.@##   #\n#.$     #\n# $######\n#. ##   #\n#.$$ $  #\n#.*    ##\n"
        "#########\n";
    std::ofstream(dir / "from.xsb") << six_boxes;
    const Run_result r = Run_program({TUKO_MAP, "generate", "--from", dir / "from.xsb", "--boxes",
                                      "2", "--attempts", "2", "--min-pushes", "1"},
                                     dir / ".");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("; seed 1, 6 boxes, ", 0), 0u) << r.out;
    EXPECT_EQ(Goals_of(r.out), Goals_of(six_boxes)) << r.out;
}

// Runs the long search with its standard error on a terminal of the test's
// own and returns what the terminal showed within about two seconds.
std::string On_a_terminal(const Temp_dir& dir) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no terminal";
    const std::string slave = ptsname(master);
    auto args = Long_search;
    args.insert(args.end(), {"--max-seconds", "2"});
    // The script keeps the tool's stderr on the terminal and its output in a file.
    std::string shown;
    std::thread reader([&] {
        char buffer[256];
        pollfd p{master, POLLIN, 0};
        while (poll(&p, 1, 4000) > 0) {
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got <= 0) break;
            shown.append(buffer, static_cast<std::size_t>(got));
        }
    });
    std::vector<std::string> run = {"sh", "-c", "exec \"$@\" 2>" + slave, "sh"};
    run.insert(run.end(), args.begin(), args.end());
    Run_program(run, dir / ".");
    reader.join();
    close(master);
    return shown;
}

TEST(Generate, ShowsOnATerminalThatItRuns) {
    Temp_dir dir;
    const std::string shown = On_a_terminal(dir);
    if (shown == "no terminal") GTEST_SKIP() << "no pseudo-terminal here";
    EXPECT_NE(shown.find("tuko-map: generating, 1 s of at most 2 s"), std::string::npos) << shown;
    // The progress line is cleared before the note.
    EXPECT_NE(shown.find("\r\033[Ktuko-map: note: the time limit of 2 s"), std::string::npos)
        << shown;
}

}  // namespace
}  // namespace tuko::testing
