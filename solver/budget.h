#pragma once

// The limits of one search as it runs: time since the start, memory the
// search says it holds, and the cancel flag, checked cheaply and often.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "solver/solver.h"

namespace tuko::solver {

class Budget {
  public:
    explicit Budget(const Limits& limits)
        : limits_(limits), start_(std::chrono::steady_clock::now()) {}
    ~Budget() { Share(held_, 0); }
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    // Whether the search may take `bytes` in all, before it takes them;
    // records the peak. Beside other searches that share the limit, what
    // they hold counts too. Once it says no, the search is over.
    bool May_hold(std::size_t bytes) {
        if ((limits_.max_memory_bytes != 0 && bytes > limits_.max_memory_bytes) ||
            !Share(held_, bytes)) {
            Stop(Stopped_by::Memory);
            return false;
        }
        held_ = bytes;
        if (bytes > peak_bytes_) peak_bytes_ = bytes;
        return !stopped_;
    }

    // Whether May_hold(bytes) would say yes now; takes nothing and stops
    // nothing, for memory the search may do without.
    bool Could_hold(std::size_t bytes) const {
        if (stopped_) return false;
        if (limits_.max_memory_bytes == 0) return true;
        if (bytes > limits_.max_memory_bytes) return false;
        if (limits_.shared_bytes == nullptr || bytes <= held_) return true;
        return limits_.shared_bytes->load() + (bytes - held_) <= limits_.max_memory_bytes;
    }

    // The system had no memory to give: over as at the memory limit.
    void Out_of_memory() { Stop(Stopped_by::Memory); }

    // Whether the search may go on; the clock and the flag are read every
    // so many calls only.
    bool Go_on() {
        if (stopped_) return false;
        if (++calls_ % 64 != 0) return true;
        if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed))
            Stop(Stopped_by::Cancel);
        else if (limits_.max_seconds > 0 && Seconds() > limits_.max_seconds)
            Stop(Stopped_by::Time);
        return !stopped_;
    }

    // Go_on() with the clock and the flag read at once, for checks far apart.
    bool Go_on_now() {
        calls_ = 63;
        return Go_on();
    }

    bool Stopped() const { return stopped_; }
    // Gave_up or Cancelled, once stopped.
    Verdict Reason() const {
        return reason_ == Stopped_by::Cancel ? Verdict::Cancelled : Verdict::Gave_up;
    }
    // The limit reached, once stopped.
    Stopped_by Limit_reached() const { return reason_; }

    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::size_t Peak_bytes() const { return peak_bytes_; }

  private:
    // The shared count of bytes moved from `before` to `after`, unless
    // that takes it past the limit.
    bool Share(std::size_t before, std::size_t after) {
        if (limits_.shared_bytes == nullptr || before == after) return true;
        std::atomic<std::size_t>& shared = *limits_.shared_bytes;
        if (after < before) {
            shared.fetch_sub(before - after);
            return true;
        }
        const std::size_t more = after - before;
        const std::size_t total = shared.fetch_add(more) + more;
        if (limits_.max_memory_bytes == 0 || total <= limits_.max_memory_bytes) return true;
        shared.fetch_sub(more);
        return false;
    }

    void Stop(Stopped_by reason) {
        stopped_ = true;
        reason_ = reason;
    }

    const Limits limits_;
    const std::chrono::steady_clock::time_point start_;
    bool stopped_ = false;
    Stopped_by reason_ = Stopped_by::Nothing;
    std::uint64_t calls_ = 0;
    std::size_t peak_bytes_ = 0;
    std::size_t held_ = 0;  // the bytes last allowed, counted in the shared count
};

}  // namespace tuko::solver
