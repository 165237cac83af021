#pragma once

// Searches for solutions on a thread of its own, one level at a time. A new
// request cancels the search in progress: only the latest level matters.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "editor/backend.h"
#include "editor/verdict.h"
#include "game/record_codec.h"

namespace tuko::editor {

class Searcher {
  public:
    // Called on the search thread with each finished (not cancelled)
    // search, or on the caller's when no thread could be started for it.
    using Done = std::function<void(const Records& level, const Verdict& verdict)>;
    // The search itself: the solver, or a stand-in of a test's.
    using Search_function =
        std::function<solver::Solution(const Records& level, const solver::Limits& limits)>;

    Searcher(Done done, double max_seconds, std::size_t max_memory_bytes,
             Search_function search = Search);
    ~Searcher();  // cancels the search and waits for the thread
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // Searches the level, cancelling the search in progress and any waiting request.
    void Start(const Records& level);
    void Cancel();

    // Counts of searches begun and of those cancelled, for the window's tests.
    int Started() const { return started_; }
    int Cancelled() const { return cancelled_; }

  private:
    // Whether the search thread runs, started now if it was not.
    bool Start_thread();
    void Run();

    Done done_;
    Search_function search_;
    solver::Limits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Records> waiting_;
    std::atomic<bool> cancel_{false};
    bool quit_ = false;
    std::atomic<int> started_{0}, cancelled_{0};
    std::thread thread_;
};

// The verdict of a finished search.
Verdict Verdict_of(const solver::Solution& solution);

}  // namespace tuko::editor
