/*
 * Hands levels from the caller to a worker thread through a slot that holds one. Start fills the
 * slot and raises the cancel flag; Run empties it, lowers the flag, searches and passes the
 * verdict to done_. The mutex guards the slot and quit_, and the flag is also changed under it, so
 * that taking a level and cancelling cannot interleave.
 */
#include "editor/searcher.h"

#include <exception>
#include <new>

namespace tuko::editor {

Verdict Verdict_of(const solver::Solution& solution) {
    Verdict verdict;
    verdict.seconds = solution.seconds;
    switch (solution.verdict) {
        case solver::Verdict::Solved:
            verdict.kind = Verdict_kind::Solvable;
            verdict.pushes = solution.pushes;
            verdict.moves = solution.moves;
            verdict.lurd = solution.lurd;
            break;
        case solver::Verdict::No_solution:
            verdict.kind = Verdict_kind::No_solution;
            break;
        // Run drops cancelled searches before they get here; for other callers one counts as given
        // up.
        case solver::Verdict::Gave_up:
        case solver::Verdict::Cancelled:
            verdict.kind = Verdict_kind::Gave_up;
            if (solution.stopped_by == solver::Stopped_by::Time)
                verdict.stopped_by = Search_limit::Time;
            else if (solution.stopped_by == solver::Stopped_by::Memory)
                verdict.stopped_by = Search_limit::Memory;
    }
    return verdict;
}

Searcher::Searcher(Done done, double max_seconds, std::size_t max_memory_bytes,
                   Search_function search)
    : done_(std::move(done)), search_(std::move(search)) {
    limits_.max_seconds = max_seconds;
    limits_.max_memory_bytes = max_memory_bytes;
    // The search polls this object's own flag through the pointer. The thread starts last, when
    // the limits are complete.
    limits_.cancel = &cancel_;
    Start_thread();
}

Searcher::~Searcher() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        waiting_.reset();
        cancel_ = true;
    }
    wake_.notify_one();
    // Joined after the lock is released: Run needs the mutex to wake and see quit_.
    if (thread_.joinable()) thread_.join();
}

bool Searcher::Start_thread() {
    // Run returns only on quitting, so a joinable thread is still serving. After a failed start
    // the next Start tries again.
    if (thread_.joinable()) return true;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::exception&) {
        return false;  // no memory for its stack, or no more threads allowed
    }
    return true;
}

void Searcher::Start(const Records& level) {
    // Without a thread no search can run: the verdict says what was missing.
    if (!Start_thread()) {
        Verdict verdict;
        verdict.kind = Verdict_kind::Gave_up;
        verdict.stopped_by = Search_limit::Memory;
        done_(level, verdict);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Replaces a level still waiting: if B waits while A is searched and C arrives, B is never
        // searched.
        waiting_ = level;
        cancel_ = true;  // the running search, if any, stops; the thread clears it for the next
    }
    wake_.notify_one();
}

void Searcher::Cancel() {
    std::lock_guard lock(mutex_);
    waiting_.reset();
    // The flag may stay up while the thread is idle; Run lowers it when it takes the next level.
    cancel_ = true;
}

void Searcher::Run() {
    for (;;) {
        Records level;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || waiting_.has_value(); });
            if (quit_) return;
            level = *waiting_;
            waiting_.reset();
            // Lowered under the same lock that took the level. Done later, it could wipe out the
            // cancel of a Start that came in between.
            cancel_ = false;
        }
        ++started_;
        solver::Solution result;
        // The search runs without the lock, so Start and Cancel need not wait for it. An exception
        // leaving the thread's function would end the program, so a failed search becomes a
        // verdict.
        try {
            result = search_(level, limits_);
        } catch (const std::bad_alloc&) {
            result.verdict = solver::Verdict::Gave_up;  // no memory for the search
            result.stopped_by = solver::Stopped_by::Memory;
        } catch (const std::exception&) {
            result.verdict = solver::Verdict::Gave_up;
        }
        if (result.verdict == solver::Verdict::Cancelled) {
            ++cancelled_;
            continue;
        }
        // A search that finished just as it was cancelled is still reported, so the level goes
        // along to tell which one the verdict is for.
        done_(level, Verdict_of(result));
    }
}

}  // namespace tuko::editor
