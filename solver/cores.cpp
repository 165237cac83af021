/*
 * Counts the processors the calling thread may be scheduled on, or the machine's when that query
 * fails.
 */
#include "solver/cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace tuko::solver {

int Cores_available() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    // hardware_concurrency may return 0 when the count is unknown.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace tuko::solver
