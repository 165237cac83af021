#pragma once

// Boxes that can never be pushed again are walls for the other boxes, and
// those on goals fill them for good. The lone-box reach of each goal, worked
// out on the empty board, does not see that such walls can cut the other
// goals off: a box frozen in the corner of a row of goals shuts the row.
// This test matches the other boxes to the other goals over the board with
// those walls, one matching test for each set of frozen boxes met.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/lower_bound.h"
#include "solver/puzzle.h"

namespace tuko::solver {

class Frozen_goals {
  public:
    // `warm_up`: positions the search expands before the first test is
    // made; each costs the pulls from every goal, more than a small search
    // saves by it.
    explicit Frozen_goals(const Puzzle& puzzle, std::uint64_t warm_up = 1024);

    // The positions the search had expanded when the layer whose children
    // are tested began. Told by the search, not counted here, so that every
    // thread that expands a layer tests the same positions, whichever of
    // them each expands.
    void Tell_expanded(std::uint64_t positions) { expanded_ = positions; }

    // For the children of a position with these boxes: its frozen boxes,
    // and the matching of the others over the board they wall. False when
    // there is no such test for them (no box frozen, or too many sets met).
    bool Prepare(Mask boxes);

    // After Prepare() said true: whether the boxes with the one on `from`
    // moved to `to` can still give every goal not filled by a frozen box a
    // box of its own that can reach it. Walls only take reach away, so this
    // holds only where the matching over the empty board holds too.
    bool Matchable_after(int from, int to) const;

    // Whether the boxes `child`, just pushed to `to`, still have a matching
    // where the push froze a box on a goal that was not frozen before:
    // another set of walls. Without spare boxes only boxes on goals can
    // freeze in a live position.
    bool Matchable_if_frozen(Mask child, int to);

    std::size_t Bytes() const;

  private:
    struct Walled {
        Mask frozen;
        Lower_bound bound;  // over the board with the frozen boxes as walls
    };
    // The matching test for these frozen boxes: made on first use, none
    // before the search is large enough. Once many sets were met, a new one
    // takes the place of an old one (never the prepared position's): which
    // sets one thread has met must not decide what is tested.
    Lower_bound* Walled_by(Mask frozen);

    const Puzzle& puzzle_;
    const int spare_;
    const std::uint64_t warm_up_;
    std::vector<std::unique_ptr<Walled>> walled_;
    Walled* last_ = nullptr;          // the one asked for last
    std::uint64_t expanded_ = 0;      // by the search, at the layer's start
    std::size_t replaced_ = 0;        // where the next set goes once they are many
    Mask frozen_ = 0;                 // of the position prepared
    Lower_bound* current_ = nullptr;  // its test; none without frozen boxes
};

}  // namespace tuko::solver
