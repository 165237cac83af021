#pragma once

// The orders in which the goals can be filled. A position is seen by its
// boxes on goals alone, the player where he stands and the other boxes taken
// away: they only stand in the player's way, and a box comes onto a goal from
// any live square beside it, or leaves one for such a square, where it is
// taken away again. Every solution of the position still passes through such
// views, from the one it starts in to the goals all filled; so a view not
// reached from the filled goals by the reverse steps (pulls between goals, a
// box pulled off a goal and taken away, a box put beside an empty goal and
// pulled onto it) leaves the position dead. That catches the goals filled in
// an order that shuts the rest off: a box on the goal at the mouth of a row of
// goals, the boxes in a goal room that leave no way in to its far end.
//
// The views number the subsets of the goals, each with the player squares
// from which it can still be finished: few enough to work out for every level
// with as many boxes as goals and not too many goals.

#include <cstddef>
#include <vector>

#include "solver/puzzle.h"

namespace tuko::solver {

class Fill_order {
  public:
    // The most goals for which the views are worked out (2^16 subsets).
    static constexpr int Most_goals = 16;

    Fill_order() = default;  // allows every position
    explicit Fill_order(const Puzzle& puzzle);

    // Whether the position with these boxes and the player on `player` may
    // still be finished by the order of its goals; always true where the
    // views were not worked out (boxes to spare, or too many goals).
    bool Allows(Mask boxes, int player) const {
        return finishing_.empty() || Has(finishing_[Index(boxes)], player);
    }
    // The same for the boxes just pushed onto `to` by the player now on
    // `from`, where the position before the push was allowed: a push that
    // neither takes a box off a goal nor puts one on leaves the view as it
    // was (the player only walked onto the square the box left).
    bool Allows_push(Mask boxes, int from, int to) const {
        return ((Bit(from) | Bit(to)) & goals_) == 0 || Allows(boxes, from);
    }

    std::size_t Bytes() const { return finishing_.capacity() * sizeof(Mask); }

  private:
    // The number of the subset of goals the boxes cover.
    std::size_t Index(Mask boxes) const {
        std::size_t index = 0;
        for (Mask on = boxes & goals_; on != 0; on &= on - 1)
            index |= std::size_t{1} << goal_number_[Lowest(on)];
        return index;
    }
    void Work_out(const Puzzle& puzzle);

    Mask goals_ = 0;
    int goal_number_[Square_count] = {};
    // By Index(): the player squares from which those goals covered can be finished.
    std::vector<Mask> finishing_;
};

}  // namespace tuko::solver
