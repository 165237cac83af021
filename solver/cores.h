#pragma once

// How many threads the solver's side-by-side work starts by default.

namespace tuko::solver {

// The cores this process may run on: those its CPU affinity allows (taskset,
// a container's CPU set), not every core of the machine; at least 1.
int Cores_available();

}  // namespace tuko::solver
