#include "solver/solve_set.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "solver/cores.h"

namespace tuko::solver {

namespace {

// The threads for `levels` levels when asked for `threads`.
int Set_threads(int threads, std::size_t levels) {
    const std::size_t asked = static_cast<std::size_t>(threads > 0 ? threads : Cores_available());
    return static_cast<int>(std::min(asked, levels));
}

}  // namespace

Limits Each_level_limits(const Limits& limits, int threads) {
    Limits each = limits;
    if (each.max_memory_bytes != 0)
        each.max_memory_bytes =
            std::max<std::size_t>(1, limits.max_memory_bytes / std::max(1, threads));
    return each;
}

std::vector<Solution> Solve_set(const std::vector<Level>& levels, const Limits& limits,
                                int threads) {
    std::vector<Solution> solutions(levels.size());
    threads = Set_threads(threads, levels.size());
    const Limits each = Each_level_limits(limits, threads);
    std::atomic<std::size_t> taken{0};  // levels taken up, from the last
    const auto work = [&] {
        for (std::size_t k; (k = taken.fetch_add(1)) < levels.size();) {
            const std::size_t n = levels.size() - 1 - k;
            solutions[n] = Solve(levels[n], each);
        }
    };
    std::vector<std::thread> others;
    try {
        for (int t = 1; t < threads; ++t) others.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked: those running share the levels.
    }
    work();
    for (std::thread& t : others) t.join();
    // A level that needed more than its share of the memory has it all,
    // alone, as Solve() would have given it.
    if (threads > 1)
        for (std::size_t n = 0; n < levels.size(); ++n)
            if (solutions[n].stopped_by == Stopped_by::Memory)
                solutions[n] = Solve(levels[n], limits);
    return solutions;
}

}  // namespace tuko::solver
