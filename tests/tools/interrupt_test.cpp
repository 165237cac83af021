// tuko-map import stopped by a signal while it writes its file: the
// temporary file is gone, the target untouched, and the tool dies of the
// signal as any program would. Once the new file is in place the import has
// succeeded, and a signal then changes nothing.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <tuple>

#include "tests/support/fixture.h"
#include "tests/tools/run_tool.h"

namespace tuko::testing {
namespace {

// The names in `folder` that begin with `prefix`.
std::vector<std::string> Names_starting(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name).rfind(prefix, 0) == 0) names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

class Interrupted_import : public ::testing::TestWithParam<int> {};

TEST_P(Interrupted_import, LeavesNoTemporaryFile) {
    const int signal_number = GetParam();
    Temp_dir dir;
    // 800,000 small levels, near the most import reads: some 134 MB to write and sync.
    {
        std::ofstream text(dir / "big.xsb");
        for (int i = 0; i < 800000; ++i) text << "@$.\n\n";
    }
    const std::string target = dir / "big.mp";
    std::ofstream(target) << "old";

    // Tries until the signal meets the temporary file: on a fast disk it may
    // live only for a moment.
    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        const pid_t pid = Start_program({TUKO_MAP, "import", "-o", target, dir / "big.xsb"});
        ASSERT_GT(pid, 0);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (!Names_starting(dir / ".", ".tuko-map-").empty()) {
                kill(pid, signal_number);
                waitpid(pid, &status, 0);
                caught = true;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                FAIL() << "the import took more than a minute";
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!caught) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            std::ofstream(target) << "old";
            continue;
        }
        // Stopped by the signal itself, or done when it came (then the file is whole).
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal_number);
            EXPECT_EQ(Read_file(target), "old");
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(Read_file(target).size(), 800000u * static_cast<std::size_t>(Level_bytes));
        }
        EXPECT_TRUE(Names_starting(dir / ".", ".tuko-map-").empty()) << "a temporary file was left";
    }
    EXPECT_TRUE(caught) << "the temporary file was never seen while it existed";
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted_import, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Where strace delivers the signal: on entering the temporary file's sync
// (before the rename), the folder's sync (after it), or the write of the summary.
struct Moment {
    const char* name;
    std::vector<std::string> strace;  // SIG stands for the signal's name
    bool replaced;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

struct Stop_signal {
    int number;
};

void PrintTo(const Stop_signal& s, std::ostream* out) {
    *out << "SIG" << sigabbrev_np(s.number);
}

class Signal_at : public ::testing::TestWithParam<std::tuple<Moment, Stop_signal>> {};

TEST_P(Signal_at, FailsTheImportOnlyBeforeTheFileIsReplaced) {
    const auto& [moment, stop_signal] = GetParam();
    const int signal_number = stop_signal.number;
    Temp_dir dir;
    const std::string text = dir / "in.xsb", target = dir / "levels.mp", summary = dir / "summary";
    std::ofstream(text) << "#####\n#@$.#\n#####\n";
    std::ofstream(target) << "old";
    std::vector<std::string> argv = {"strace", "-f", "-o", dir / "trace"};
    // Under AddressSanitizer: no leak check at the end, which cannot run in a
    // traced process (LeakSanitizer stops the threads with ptrace itself).
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        argv.insert(argv.end(), {"-E", std::string("ASAN_OPTIONS=") + options + ":detect_leaks=0"});
    for (std::string arg : moment.strace) {
        if (const auto at = arg.find("SIG"); at != std::string::npos)
            arg.replace(at, 3, sigabbrev_np(signal_number));
        if (arg == "SUMMARY") arg = summary;
        argv.push_back(arg);
    }
    for (const char* arg : {TUKO_MAP, "import", "-o", target.c_str(), text.c_str()})
        argv.push_back(arg);
    Run_options options;
    options.out = summary;
    const Run_result r = Run_program(argv, dir / ".", options);
    if (r.err.rfind("cannot start", 0) == 0) GTEST_SKIP() << "no strace here";
    if (r.code == 1 && r.err.find("ptrace") != std::string::npos)
        GTEST_SKIP() << "strace may not trace here: " << r.err;

    if (moment.replaced) {
        EXPECT_EQ(r.signal, 0) << sigabbrev_np(r.signal);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(Read_file(summary), target + ": 1 level\n");
        EXPECT_EQ(Read_file(target).size(), static_cast<std::size_t>(Level_bytes));
    } else {
        // strace dies of the signal its program died of.
        EXPECT_EQ(r.signal, signal_number) << r.code << " " << r.err;
        EXPECT_EQ(Read_file(target), "old");
    }
    EXPECT_TRUE(Names_starting(dir / ".", ".tuko-map-").empty()) << "a temporary file was left";
}

const Moment Moments[] = {
    {"BeforeTheRename", {"-e", "trace=fsync", "-e", "inject=fsync:signal=SIG:when=1"}, false},
    {"WhileTheFolderIsSynced", {"-e", "trace=fsync", "-e", "inject=fsync:signal=SIG:when=2"}, true},
    {"WhileTheSummaryIsWritten",
     {"-P", "SUMMARY", "-e", "trace=write", "-e", "inject=write:signal=SIG"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Moments, Signal_at,
                         ::testing::Combine(::testing::ValuesIn(Moments),
                                            ::testing::Values(Stop_signal{SIGINT},
                                                              Stop_signal{SIGTERM},
                                                              Stop_signal{SIGHUP})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    sigabbrev_np(std::get<1>(info.param).number);
                         });

}  // namespace
}  // namespace tuko::testing
