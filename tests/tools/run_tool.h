#pragma once

// Runs the built tuko-map (or another program) as a user would: standard
// input, output and error on files or devices of the test's choosing, and a
// time limit after which the process is killed, so that a tool that reads
// forever fails the test instead of hanging it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/read_file.h"

extern char** environ;

namespace tuko::testing {

struct Run_options {
    std::string in = "/dev/null";  // standard input
    int in_fd = -1;                // standard input on this descriptor of the test's own instead
    std::string out;               // standard output; empty: a file that Run reads back
    bool close_out = false;        // run with standard output closed
    int out_fd = -1;               // standard output on this descriptor of the test's own
    double timeout_seconds = 20;
};

struct Run_result {
    int code = -1;  // the exit code; -1 when the process was killed or died of a signal
    bool timed_out = false;
    int signal = 0;  // the signal it died of, if it did
    std::string out, err;
    int Err_lines() const;
};

inline int Run_result::Err_lines() const {
    int n = 0;
    for (char c : err) n += c == '\n';
    return n;
}

// Spawn attributes that start a program with the stop signals at their
// default action, as from a shell, whatever the test was started with (a
// background job ignores SIGINT).
class Default_stop_signals {
  public:
    Default_stop_signals() {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    ~Default_stop_signals() { posix_spawnattr_destroy(&attributes_); }
    Default_stop_signals(const Default_stop_signals&) = delete;
    Default_stop_signals& operator=(const Default_stop_signals&) = delete;
    const posix_spawnattr_t* Get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_;
};

// Starts argv[0] and returns at once: standard input from /dev/null, output
// and error into the files named. -1 when it could not start.
inline pid_t Start_program(const std::vector<std::string>& argv,
                           const std::string& out = "/dev/null",
                           const std::string& err = "/dev/null") {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const Default_stop_signals attributes;
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &files, attributes.Get(), args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Runs argv[0] (searched in PATH) with its arguments; `scratch` is a folder for
// the captured output.
inline Run_result Run_program(const std::vector<std::string>& argv, const std::string& scratch,
                              const Run_options& options = {}) {
    const std::string out_file = scratch + "/run.out", err_file = scratch + "/run.err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (options.in_fd >= 0)
        posix_spawn_file_actions_adddup2(&files, options.in_fd, 0);
    else
        posix_spawn_file_actions_addopen(&files, 0, options.in.c_str(), O_RDONLY, 0);
    const bool captured = options.out.empty() && !options.close_out && options.out_fd < 0;
    if (options.close_out)
        posix_spawn_file_actions_addclose(&files, 1);
    else if (options.out_fd >= 0)
        posix_spawn_file_actions_adddup2(&files, options.out_fd, 1);
    else
        posix_spawn_file_actions_addopen(&files, 1,
                                         (options.out.empty() ? out_file : options.out).c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const Default_stop_signals attributes;
    Run_result result;
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, args[0], &files, attributes.Get(), args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) {
        result.err = "cannot start " + argv[0];
        return result;
    }

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options.timeout_seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!result.timed_out && WIFEXITED(status)) result.code = WEXITSTATUS(status);
    if (!result.timed_out && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    if (captured) result.out = Read_file(out_file);
    result.err = Read_file(err_file);
    return result;
}

}  // namespace tuko::testing
