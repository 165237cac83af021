#include "files/temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace tuko::files {

namespace {

constexpr int Stop_signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int Signal_count = std::size(Stop_signals);

// What the handler knows, in plain memory that a signal handler may read.
char pending_name[PATH_MAX];
volatile sig_atomic_t has_pending = 0;
struct sigaction previous[Signal_count];
bool installed[Signal_count];
bool ignore_after_replacement = false;

extern "C" void On_stop_signal(int signal_number) {
    if (has_pending) unlink(pending_name);
    has_pending = 0;
    // The signal again, now with what it did before: blocked until this handler
    // returns, then by default the end of the program with the signal's status.
    for (int i = 0; i < Signal_count; ++i)
        if (Stop_signals[i] == signal_number) sigaction(signal_number, &previous[i], nullptr);
    raise(signal_number);
}

sigset_t Stop_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : Stop_signals) sigaddset(&set, s);
    return set;
}

// Blocks the stop signals in this thread for its lifetime.
class Signals_held {
  public:
    Signals_held() {
        const sigset_t set = Stop_set();
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~Signals_held() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    Signals_held(const Signals_held&) = delete;
    Signals_held& operator=(const Signals_held&) = delete;

  private:
    sigset_t old_;
};

// The program's own name, short and plain, so that the temporary name says who
// made it and still fits wherever the target's name fits.
std::string Program_name() {
    std::string name;
    for (const char* c = program_invocation_short_name; *c != '\0' && name.size() < 16; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
            *c == '-' || *c == '_')
            name += *c;
    return name.empty() ? "tuko" : name;
}

// Ignores the stop signals from now on, also once the handler is gone. One
// already pending (held in Signals_held) is discarded with it.
void Ignore_stop_signals() {
    for (int i = 0; i < Signal_count; ++i) {
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        sigaction(Stop_signals[i], &ignored, nullptr);
        previous[i] = ignored;
    }
}

}  // namespace

Temporary_file::Temporary_file() {
    const Signals_held held;
    for (int i = 0; i < Signal_count; ++i) {
        struct sigaction ours {};
        ours.sa_handler = On_stop_signal;
        ours.sa_mask = Stop_set();
        ours.sa_flags = SA_RESTART;
        installed[i] = sigaction(Stop_signals[i], nullptr, &previous[i]) == 0 &&
                       previous[i].sa_handler != SIG_IGN &&  // nohup's SIGHUP stays ignored
                       sigaction(Stop_signals[i], &ours, nullptr) == 0;
    }
}

Temporary_file::~Temporary_file() {
    const Signals_held held;
    has_pending = 0;
    for (int i = 0; i < Signal_count; ++i)
        if (installed[i]) sigaction(Stop_signals[i], &previous[i], nullptr);
}

int Temporary_file::Create(const std::string& folder) {
    name_ = folder + "/." + Program_name() + "-XXXXXX";
    if (name_.size() >= sizeof pending_name) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const Signals_held held;
    const int fd = mkostemp(name_.data(), O_CLOEXEC);
    if (fd >= 0) {
        std::memcpy(pending_name, name_.c_str(), name_.size() + 1);
        has_pending = 1;
    }
    return fd;
}

void Ignore_stop_signals_after_replacement() {
    ignore_after_replacement = true;
}

int Temporary_file::Rename_to(const std::string& target) {
    const Signals_held held;
    const int error = rename(name_.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (error == 0) {
        has_pending = 0;
        if (ignore_after_replacement) Ignore_stop_signals();
    }
    return error;
}

void Temporary_file::Remove() {
    const Signals_held held;
    unlink(name_.c_str());
    has_pending = 0;
}

}  // namespace tuko::files
