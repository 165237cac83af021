#pragma once

// Finding levels in a file: by title, by what is known of their solution,
// by boxes and pushes, and the levels with the same board as one of them.
// Each answer is the rows that match, in order, found in one pass over the
// levels (about a millisecond for 100,000).

#include <climits>
#include <string>
#include <vector>

#include "editor/document.h"
#include "editor/verdict.h"

namespace tuko::editor {

enum class Verdict_filter {
    Any,
    Solvable,
    No_solution,  // proven unsolvable, and levels that can never be completed
    Gave_up,      // the search's limits ended it
    Not_known,    // no verdict yet
};

struct Level_filter {
    std::string title{};  // a part of the title, Latin and Russian letters in either case
    Verdict_filter verdict = Verdict_filter::Any;
    int min_boxes = 0, max_boxes = INT_MAX;
    // When either is set only solved levels can match: their pushes are known.
    int min_pushes = 0, max_pushes = INT_MAX;
};

std::vector<int> Matching_rows(const Document& document, const Verdict_book& book,
                               const Level_filter& filter);

// The rows whose board is that of level `row` (itself among them), also
// mirrored, turned or moved about the board: the squares inside the outer
// walls compared, wherever they stand.
std::vector<int> Same_board_rows(const Document& document, int row);

// The rows of levels that share their board with another level, each group
// in a run in order of its first row.
std::vector<int> Duplicate_rows(const Document& document);

}  // namespace tuko::editor
