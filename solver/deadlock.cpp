#include "solver/deadlock.h"

namespace tuko::solver {

namespace {

// A box is frozen when it can be pushed along neither axis. Along an axis it
// is stuck with a wall on either side, or a frozen box there (found while this
// one stands as a wall), or, when no box is spare, dead squares on both sides.
class Freeze_test {
  public:
    Freeze_test(const Puzzle& puzzle, Mask boxes, int spare) : boxes_(boxes) {
        for (int axis = 0; axis < 2; ++axis)
            held_[axis] = puzzle.walled[axis] | (spare == 0 ? puzzle.dead_sides[axis] : 0);
    }

    // The boxes frozen together with `box`, none when it can still move.
    Mask Frozen(int box) {
        Mask frozen = Bit(box);
        return Frozen(box, Bit(box), frozen) ? frozen : 0;
    }

  private:
    bool Frozen(int box, Mask as_walls, Mask& frozen) {
        return Stuck(box, 0, as_walls, frozen) && Stuck(box, 1, as_walls, frozen);
    }

    // Along the axis (0 across, 1 up and down).
    bool Stuck(int box, int axis, Mask as_walls, Mask& frozen) {
        const int step = axis == 0 ? 1 : Board_columns;
        // A square past the mask's end is border, in `held_` already.
        const Mask sides = (Bit(box) >> step) | (Bit(box) << step);
        if (Has(held_[axis], box) || (sides & as_walls) != 0) return true;
        for (Mask rest = sides & boxes_; rest != 0; rest &= rest - 1) {
            const int side = Lowest(rest);
            Mask found = frozen | Bit(side);
            if (Frozen(side, as_walls | Bit(side), found)) {
                frozen = found;
                return true;
            }
        }
        return false;
    }

    const Mask boxes_;
    // By axis: the squares where a wall holds a box, or, with no box spare,
    // where a push either way puts it on a dead square.
    Mask held_[2];
};

}  // namespace

Square_map Dead_squares(const Level& level) {
    const Puzzle puzzle = Make_puzzle(level);
    Square_map dead;
    if (puzzle.goals == 0) return dead;
    for (Mask rest = puzzle.floor & ~puzzle.live; rest != 0; rest &= rest - 1) {
        const int s = Lowest(rest);
        dead.at[Column_of(s)][Row_of(s)] = true;
    }
    return dead;
}

namespace {

// The boxes of `boxes` blocked along both axes, by a wall, a box or dead
// squares: only they can be frozen, and most are not.
Mask Blocked_both_ways(const Puzzle& puzzle, Mask boxes, int spare) {
    const Mask dead_across = spare == 0 ? puzzle.dead_sides[0] : 0;
    const Mask dead_along = spare == 0 ? puzzle.dead_sides[1] : 0;
    const Mask blocked_across = puzzle.walled[0] | dead_across | (boxes << 1) | (boxes >> 1);
    const Mask blocked_along =
        puzzle.walled[1] | dead_along | (boxes << Board_columns) | (boxes >> Board_columns);
    return blocked_across & blocked_along;
}

}  // namespace

bool Is_deadlocked(const Puzzle& puzzle, Mask boxes, int moved_to, int spare) {
    // Without spare boxes any box out of play is one too many (and the count is dear).
    auto too_many = [spare](Mask out) { return spare == 0 ? out != 0 : Count(out) > spare; };
    Mask out = boxes & ~puzzle.live;
    if (too_many(out)) return true;
    // The pushed box may freeze, and so may a box beside it that it now
    // blocks; only a box blocked along both axes, by a wall, a box or dead
    // squares, can be frozen, and most are not.
    const Mask moved = Bit(moved_to);
    Mask may_freeze = (moved | (boxes & Beside(moved))) & Blocked_both_ways(puzzle, boxes, spare);
    if (may_freeze == 0) return false;
    Freeze_test test(puzzle, boxes, spare);
    Mask frozen = 0;
    for (; may_freeze != 0; may_freeze &= may_freeze - 1) frozen |= test.Frozen(Lowest(may_freeze));
    out |= frozen & ~puzzle.goals;
    return too_many(out);
}

Mask Frozen_boxes(const Puzzle& puzzle, Mask boxes, Mask among, int spare) {
    Freeze_test test(puzzle, boxes, spare);
    Mask frozen = 0;
    for (Mask may_freeze = among & Blocked_both_ways(puzzle, boxes, spare); may_freeze != 0;
         may_freeze &= may_freeze - 1)
        if (!Has(frozen, Lowest(may_freeze))) frozen |= test.Frozen(Lowest(may_freeze));
    return frozen & among;
}

}  // namespace tuko::solver
