#pragma once

// Ctrl+C (SIGINT) or a polite kill (SIGTERM) during a long search: the
// search is told to stop through a flag, as by a time limit, so that the tool
// still prints what it found. The handler only sets the flag, which is all a
// handler may safely do while any thread may be anywhere; it takes itself
// away as it runs, so that a second signal ends the tool at once.

#include <atomic>
#include <csignal>

namespace tuko::map_tool {

class Interrupt_flag {
  public:
    Interrupt_flag();   // catches both signals from now on
    ~Interrupt_flag();  // gives back the actions there were before
    Interrupt_flag(const Interrupt_flag&) = delete;
    Interrupt_flag& operator=(const Interrupt_flag&) = delete;

    // Set once a signal came; for the search to poll.
    const std::atomic<bool>* Flag() const;
    // "SIGINT" or "SIGTERM" once one came, else nullptr.
    const char* Signal_name() const;

  private:
    struct sigaction old_interrupt_ {};
    struct sigaction old_terminate_ {};
};

}  // namespace tuko::map_tool
