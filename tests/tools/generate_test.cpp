// tuko-map generate with a time limit or stopped by a signal, and what a
// user at a terminal sees while it searches.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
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

// The exit code once the process ends, -1 when a signal ended it, -2 when it
// did not end within `seconds` (it is killed then).
int Exit_code_within(pid_t pid, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the process has a handler for `signal_number`, as its status in
// /proc tells (SigCgt, a mask in hexadecimal); waits up to `seconds` for it.
bool Catches_within(pid_t pid, int signal_number, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0 &&
                (std::stoull(line.substr(7), nullptr, 16) >> (signal_number - 1) & 1) != 0)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

struct Stopping_signal {
    int number;
    const char* name;
};

void PrintTo(const Stopping_signal& c, std::ostream* out) {
    *out << c.name;
}

class Generate_stopped_by : public ::testing::TestWithParam<Stopping_signal> {};

// Ctrl+C or a kill keeps the level found so far: it is printed, whole and
// solved, as at the time limit, and the tool exits 3 soon after the signal.
TEST_P(Generate_stopped_by, ASignalPrintsTheBestLevelSoFarAndExitsThree) {
    Temp_dir dir;
    // Two boxes: the first room gives a level within milliseconds; a
    // hundred thousand of them take far longer than the test waits.
    const pid_t pid = Start_program({TUKO_MAP, "generate", "--seed", "5", "--boxes", "2",
                                     "--attempts", "100000", "--deepen", "50", "--threads", "2"},
                                    dir / "out", dir / "err");
    ASSERT_GT(pid, 0);
    // However slowly the machine starts it: the handler is in place, then the
    // first rooms have had their time.
    EXPECT_TRUE(Catches_within(pid, GetParam().number, 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    kill(pid, GetParam().number);
    ASSERT_EQ(Exit_code_within(pid, 10), 3) << Read_file(dir / "err");
    const std::string err = Read_file(dir / "err"), out = Read_file(dir / "out");
    EXPECT_EQ(err, std::string("tuko-map: note: ") + GetParam().name +
                       " stopped the search; this is the best level found by then (run to the "
                       "end, the same options may give another)\n");
    ASSERT_EQ(out.rfind("; seed 5, 2 boxes, ", 0), 0u) << out;
    const std::string lurd = out.substr(out.find("; solution: ") + 12);
    std::ofstream(dir / "level.xsb") << out;
    const std::string map = dir / "level.mp";
    ASSERT_EQ(Run_program({TUKO_MAP, "import", "-o", map, dir / "level.xsb"}, dir / ".").code, 0);
    const Run_result play =
        Run_program({TUKO_MAP, "play", map, "1", lurd.substr(0, lurd.find('\n'))}, dir / ".");
    EXPECT_NE(play.out.find("completed at move"), std::string::npos) << out << play.out;
}

INSTANTIATE_TEST_SUITE_P(Signals, Generate_stopped_by,
                         ::testing::Values(Stopping_signal{SIGINT, "SIGINT"},
                                           Stopping_signal{SIGTERM, "SIGTERM"}),
                         [](const auto& info) { return std::string(info.param.name); });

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

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitized = true;  // the sanitizers reserve more address space than any limit here
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

struct Address_limit {
    const char* name;
    const char* kilobytes;        // ulimit -v
    const char* stack_kilobytes;  // ulimit -s: each new thread's stack too
    const char* threads;
    int code;
};

void PrintTo(const Address_limit& c, std::ostream* out) {
    *out << c.name;
}

class Generate_within : public ::testing::TestWithParam<Address_limit> {};

// Threads the system refuses for want of address space: those that start
// share the rooms and give the same level as any other number of threads;
// when none starts, the tool says so and exits 3, never aborts.
TEST_P(Generate_within, AnAddressSpaceLimitEndsInALevelOrAMessage) {
    if (Sanitized) GTEST_SKIP() << "built with a sanitizer";
    const Address_limit& limit = GetParam();
    Temp_dir dir;
    const std::string limits =
        std::string("ulimit -v ") + limit.kilobytes + " && ulimit -s " + limit.stack_kilobytes;
    if (Run_program({"sh", "-c", limits}, dir / ".").code != 0)
        GTEST_SKIP() << "the hard limits here do not allow " << limits;
    const std::vector<std::string> options = {"--seed", "3", "--boxes", "3", "--threads"};
    std::vector<std::string> free = {TUKO_MAP, "generate"};
    free.insert(free.end(), options.begin(), options.end());
    free.push_back("2");
    const Run_result expected = Run_program(free, dir / ".");
    ASSERT_EQ(expected.code, 0) << expected.err;

    std::vector<std::string> run = {"sh", "-c",     limits + " && exec \"$@\"",
                                    "sh", TUKO_MAP, "generate"};
    run.insert(run.end(), options.begin(), options.end());
    run.push_back(limit.threads);
    const Run_result r = Run_program(run, dir / ".");
    ASSERT_EQ(r.code, limit.code) << r.err;
    if (limit.code == 0) {
        EXPECT_EQ(r.out, expected.out);
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.err.rfind("tuko-map: cannot start the search's threads: ", 0), 0u) << r.err;
        EXPECT_EQ(r.Err_lines(), 1) << r.err;
    }
}

const Address_limit Address_limits[] = {
    {"every_core_in_100_MB", "100000", "8192", "0", 0},
    {"room_for_three_stacks_of_fifteen", "600000", "150000", "15", 0},
    {"room_for_no_stack", "600000", "1000000", "15", 3},
};

INSTANTIATE_TEST_SUITE_P(Limits, Generate_within, ::testing::ValuesIn(Address_limits),
                         [](const auto& info) { return std::string(info.param.name); });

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
std::string On_a_terminal(const Temp_dir& dir, std::vector<std::string> args = Long_search,
                          const std::string& seconds = "2") {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no terminal";
    const std::string slave = ptsname(master);
    args.insert(args.end(), {"--max-seconds", seconds});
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

// Once there is a level, the line shows its pushes, the level that would be
// printed, and apart from them the score by which it was kept: here the
// levels of a climb that goes on far longer than the run, each reported as
// it comes.
TEST(Generate, ShowsOnATerminalThePushesAndScoreOfTheLevelItWouldPrint) {
    Temp_dir dir;
    const std::string shown = On_a_terminal(dir,
                                            {TUKO_MAP, "generate", "--seed", "3", "--boxes", "3",
                                             "--attempts", "100", "--climb", "100000"},
                                            "4");
    if (shown == "no terminal") GTEST_SKIP() << "no pseudo-terminal here";
    const std::regex line("attempts, best level (\\d+) pushes \\(score (\\d+)\\)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(shown, m, line)) << shown;
    // The score counts the pushes and more.
    EXPECT_GE(std::stoi(m[2]), std::stoi(m[1])) << shown;
}

}  // namespace
}  // namespace tuko::testing
