#include "solver/solve_set.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "solver/cores.h"
#include "solver/search_plan.h"

namespace tuko::solver {

namespace {

int Asked_threads(int threads) {
    return threads > 0 ? threads : Cores_available();
}

// The threads for `levels` levels when asked for `threads`.
int Set_threads(int threads, std::size_t levels) {
    return static_cast<int>(std::min(static_cast<std::size_t>(Asked_threads(threads)), levels));
}

}  // namespace

std::vector<Solution> Solve_side_by_side(const std::vector<Level>& levels, const Limits& limits,
                                         int threads) {
    std::vector<Solution> solutions(levels.size());
    const int asked = Asked_threads(threads);
    threads = Set_threads(threads, levels.size());
    std::atomic<std::size_t> held{0};  // bytes the levels being solved hold together
    Limits shared = limits;
    if (threads > 1) shared.shared_bytes = &held;
    // The threads with no level of their own, which lend themselves to the
    // large layers of the levels still at work: fewer levels than threads,
    // or a long level among short ones, still has every core.
    std::atomic<int> free_threads{0};
    Search_plan plan;
    plan.threads = asked;
    plan.free_threads = &free_threads;
    std::atomic<std::size_t> taken{0};  // levels taken up, from the last
    const auto work = [&] {
        for (std::size_t k; (k = taken.fetch_add(1)) < levels.size();) {
            const std::size_t n = levels.size() - 1 - k;
            solutions[n] = Solve(levels[n], shared, plan);
        }
        free_threads.fetch_add(1);
    };
    std::vector<std::thread> others;
    try {
        others.reserve(static_cast<std::size_t>(threads - 1));
        for (int t = 1; t < threads; ++t) others.emplace_back(work);
    } catch (const std::exception&) {
        // Fewer threads than asked: those running share the levels.
    }
    free_threads.fetch_add(asked - 1 - static_cast<int>(others.size()));
    work();
    for (std::thread& t : others) t.join();
    return solutions;
}

std::vector<Solution> Solve_set(const std::vector<Level>& levels, const Limits& limits,
                                int threads) {
    std::vector<Solution> solutions = Solve_side_by_side(levels, limits, threads);
    // A level that found the memory taken by the others has it all, alone,
    // as Solve() would have given it.
    if (Set_threads(threads, levels.size()) > 1)
        for (std::size_t n = 0; n < levels.size(); ++n)
            if (solutions[n].stopped_by == Stopped_by::Memory)
                solutions[n] = Solve(levels[n], limits);
    return solutions;
}

}  // namespace tuko::solver
