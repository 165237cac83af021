/*
 * Compares a plan field by field with a default-built one and prints the differences; googletest
 * finds PrintTo through the plan's namespace, so it must stay there.
 */
#pragma once

// How the tests name a search plan in their lists: what it changes from the
// default plan.

#include <ostream>

#include "solver/search_plan.h"

namespace tuko::solver {

inline void PrintTo(const Search_plan& plan, std::ostream* out) {
    const Search_plan usual;
    // Empty until something is printed, so it also tells at the end whether the plan differed at
    // all.
    const char* separator = "";
    auto field = [&](const char* name, auto value, auto usual_value) {
        if (value == usual_value) return;
        *out << separator << name << " " << value;
        separator = ", ";
    };
    // A field without a line here goes unseen: plans differing only in it print alike.
    field("plain_nodes", plan.plain_nodes, usual.plain_nodes);
    field("beam", plan.beam, usual.beam);
    field("weak_from", plan.weak_from, usual.weak_from);
    field("threads", plan.threads, usual.threads);
    field("parallel_from", plan.parallel_from, usual.parallel_from);
    field("lost_positions", plan.lost_positions, usual.lost_positions);
    field("plain_width", plan.plain_width, usual.plain_width);
    field("patterns_from", plan.patterns_from, usual.patterns_from);
    if (plan.free_threads != nullptr) {
        *out << separator << "threads lent by a file's solve";
        separator = ", ";
    }
    if (*separator == '\0') *out << "the usual plan";
}

}  // namespace tuko::solver
