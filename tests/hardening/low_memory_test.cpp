// The tools under a small address-space limit (as `ulimit -v 100000` sets
// it): memory that cannot be had and threads that cannot start end in the
// limit's message and exit code, never in an abort.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fixture.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TUKO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TUKO_SANITIZED 1
#endif
#endif

namespace tuko::testing {
namespace {

constexpr rlim_t Address_space = 100000 * 1024;  // ulimit -v 100000

std::string Text_of(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Ended {
    bool exited = false;  // false: killed by a signal, or still running at the deadline
    int code = -1;
    std::string out, err;
};

// An X server of the test's own (Xvfb on a display number it picks), for
// the editor as a desktop runs it: Qt's X connection takes more memory than
// its offscreen platform, and leaves less for the editor.
class X_server {
  public:
    X_server() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            setpgid(0, 0);
            if (freopen("/dev/null", "w", stdout) == nullptr) _exit(121);
            if (freopen("/dev/null", "w", stderr) == nullptr) _exit(121);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The server writes its display number once it takes clients.
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') display_ += c;
        close(ready[0]);
        if (!display_.empty()) display_ = ":" + display_;
    }
    ~X_server() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    X_server(const X_server&) = delete;
    X_server& operator=(const X_server&) = delete;

    // Empty when the server did not start.
    const std::string& Display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// Runs `argv` in `dir` with the address space limited, its output in files
// there; killed after `seconds`, or once `done_watching` says so. Offscreen,
// or on `display` when one is given; `limited` false runs it unlimited.
Ended Run_limited(const std::vector<std::string>& argv, const Temp_dir& dir, double seconds,
                  bool limited = true, const std::string& display = {},
                  const std::function<bool()>& done_watching = {}) {
    const std::string out = dir / "out.txt", err = dir / "err.txt", home = dir / "home";
    std::filesystem::create_directories(home + "/runtime");
    std::filesystem::permissions(home + "/runtime", std::filesystem::perms::owner_all);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir((dir / "").c_str()) != 0) _exit(120);
        if (freopen(out.c_str(), "w", stdout) == nullptr) _exit(121);
        if (freopen(err.c_str(), "w", stderr) == nullptr) _exit(121);
        if (display.empty()) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else {
            unsetenv("QT_QPA_PLATFORM");
            setenv("DISPLAY", display.c_str(), 1);
        }
        setenv("HOME", home.c_str(), 1);
        setenv("LANG", "C", 1);  // the window's title in English
        unsetenv("LC_ALL");
        unsetenv("LANGUAGE");
        setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home + "/no-bus").c_str(), 1);
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            unsetenv(name);
        const rlimit limit{Address_space, Address_space};
        if (limited && setrlimit(RLIMIT_AS, &limit) != 0) _exit(122);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(123);
    }
    Ended ended;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline || (done_watching && done_watching())) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ended.out = Text_of(out);
            ended.err = Text_of(err);
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ended.exited = WIFEXITED(status);
    ended.code = ended.exited ? WEXITSTATUS(status) : -1;
    ended.out = Text_of(out);
    ended.err = Text_of(err);
    return ended;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Low_memory : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef TUKO_SANITIZED
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
    }
};

// The whole default set on every core, and its hardest level on eight
// threads: each level solved as without the limit, or given up for memory.
TEST_F(Low_memory, MapToolSolvesOrGivesUpForMemory) {
    Temp_dir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{TUKO_MAP, "solve", TUKO_DEFAULT_MAP},
          std::vector<std::string>{TUKO_MAP, "solve", "--threads", "8", TUKO_DEFAULT_MAP, "48"}}) {
        const Ended free = Run_limited(args, dir, 120, false);
        ASSERT_TRUE(free.exited && free.code == 0) << free.err;
        const Ended limited = Run_limited(args, dir, 120);
        ASSERT_TRUE(limited.exited) << "killed: " << limited.err;
        EXPECT_TRUE(limited.code == 0 || limited.code == 3) << limited.code << " " << limited.err;
        const std::vector<std::string> want = Lines(free.out), got = Lines(limited.out);
        ASSERT_EQ(got.size(), want.size()) << limited.out;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] == want[i]) continue;
            EXPECT_NE(got[i].find("(memory limit"), std::string::npos) << got[i];
        }
    }
}

// Whether the editor's window for the default set is on the screen, as
// xwininfo sees it on `display`.
bool Editor_window_shown(const std::string& display) {
    const std::string command =
        "DISPLAY=" + display +
        " xwininfo -name 'mups.mp \xe2\x80\x94 Tuko Level Editor' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
    return text.find("IsViewable") != std::string::npos;
}

// The editor starts on an X server with a level open, shows its window,
// searches the levels and keeps running.
TEST_F(Low_memory, EditorShowsItsWindowAndKeepsRunning) {
    const X_server server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    Temp_dir dir;
    bool shown = false;
    const Ended ended = Run_limited({TUKO_EDIT, TUKO_DEFAULT_MAP}, dir, 30, true, server.Display(),
                                    [&] { return shown = Editor_window_shown(server.Display()); });
    EXPECT_TRUE(shown) << "no window: " << ended.err;
    EXPECT_FALSE(ended.exited) << "ended with " << ended.code << ": " << ended.err;
    EXPECT_EQ(ended.err.find("terminate"), std::string::npos) << ended.err;
}

}  // namespace
}  // namespace tuko::testing
