#pragma once

// What the editor knows about whether a level can be solved.

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/record_codec.h"

namespace tuko::editor {

enum class Verdict_kind {
    Searching,      // no verdict yet
    No_start,       // no start square: nothing to search
    Too_few_boxes,  // fewer boxes than goals: never complete
    Solvable,
    No_solution,  // proven
    Gave_up,      // the search's limits ended it
};

// What stopped a search that gave up.
enum class Search_limit { Unknown, Time, Memory };

struct Verdict {
    Verdict_kind kind = Verdict_kind::Searching;
    int pushes = 0;
    int moves = 0;
    double seconds = 0;                               // how long the search ran
    std::string lurd;                                 // the solution, when solvable
    Search_limit stopped_by = Search_limit::Unknown;  // when it gave up
};

// The verdict that needs no search, if there is one.
std::optional<Verdict> Verdict_without_search(const Records& level);

// Verdicts by the level's contents: a level undone to an earlier state, moved
// or duplicated has its verdict at once, and a late answer of a search for a
// level that has changed since is still true of the contents it was asked about.
class Verdict_book {
  public:
    // The verdict known for the level (searched or not), nothing when a search is needed.
    std::optional<Verdict> Find(const Records& level) const;
    void Record(const Records& level, const Verdict& verdict);

    std::size_t Size() const { return verdicts_.size(); }

  private:
    struct Hash {
        std::size_t operator()(const Records& level) const;
    };
    std::unordered_map<Records, Verdict, Hash> verdicts_;
};

}  // namespace tuko::editor
