#include "tools/tuko-map/interrupt.h"

namespace tuko::map_tool {

namespace {

// A lock-free atomic and a sig_atomic_t are what a handler may write.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> interrupted{false};
volatile std::sig_atomic_t signal_seen = 0;

extern "C" void On_signal(int signal_number) {
    signal_seen = signal_number;
    interrupted.store(true, std::memory_order_relaxed);
}

void Catch(int signal_number, struct sigaction& old) {
    struct sigaction action {};
    action.sa_handler = On_signal;
    sigemptyset(&action.sa_mask);
    // Output under way goes on after the handler (SA_RESTART); the next
    // signal finds the default action (SA_RESETHAND).
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal_number, &action, &old);
    // A signal ignored on the way in, as a shell does for a job in the
    // background, stays ignored.
    if (old.sa_handler == SIG_IGN) sigaction(signal_number, &old, nullptr);
}

}  // namespace

Interrupt_flag::Interrupt_flag() {
    interrupted = false;
    signal_seen = 0;
    Catch(SIGINT, old_interrupt_);
    Catch(SIGTERM, old_terminate_);
}

Interrupt_flag::~Interrupt_flag() {
    sigaction(SIGINT, &old_interrupt_, nullptr);
    sigaction(SIGTERM, &old_terminate_, nullptr);
}

const std::atomic<bool>* Interrupt_flag::Flag() const {
    return &interrupted;
}

const char* Interrupt_flag::Signal_name() const {
    if (signal_seen == SIGINT) return "SIGINT";
    if (signal_seen == SIGTERM) return "SIGTERM";
    return nullptr;
}

}  // namespace tuko::map_tool
