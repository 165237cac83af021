#pragma once

// An admissible lower bound on the pushes still needed: every goal must end
// with a box of its own, so the pushes are at least those of the cheapest
// assignment of distinct boxes to the goals, each box counted with the pushes
// it would need alone on a board of walls, found by pulling it from the goal
// with the player walking around it: a box the player can reach from one
// side only costs what pushes from that side cost. The box just pushed is
// counted from the side the player stands on. No assignment at all means the
// position is dead.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/puzzle.h"

namespace tuko::solver {

class Lower_bound {
  public:
    static constexpr int No_way = 1 << 20;  // no assignment exists: the position is dead

    explicit Lower_bound(const Puzzle& puzzle);

    // The bound for the box set, or No_way. Remembers recent answers: a box
    // set comes back with other player squares and in every search.
    int Pushes(Mask boxes);

    // The children of one position differ from it by one box: after
    // Prepare() with the position's boxes, Lower_after() and Upper_after()
    // bound the bound of the boxes with the one on `from` moved to `to`, in
    // a few steps each: the position's cheapest assignment gives an upper
    // one, its dual prices a lower one. No_way from Prepare: the position is dead.
    int Prepare(Mask boxes);
    // `d`: the direction of the push, which leaves the player behind the box.
    int Lower_after(int from, int to, int d) const;
    int Upper_after(int from, int to, int d) const;
    // The bound itself after that move, or No_way; cheap with as many boxes
    // as goals. Where it would be above `limit`, some number above `limit`,
    // found sooner.
    int Exact_after(int from, int to, int d, int limit = No_way);

    // Whether every goal can get a box of its own that can reach it: the
    // dead test alone, far cheaper than the bound. After Prepare_matching()
    // with a position's boxes, Matchable_after() answers for the boxes with
    // the one on `from` moved to `to`, mostly at a glance.
    // True when the position itself has such a matching.
    bool Prepare_matching(Mask boxes);
    bool Matchable_after(int from, int to) const;

    std::size_t Bytes() const;

  private:
    static constexpr int Most = Level_records;  // boxes or goals: one on each interior square

    // The cheapest assignment of boxes (columns 1..m) to goals (rows 1..n)
    // with its dual prices.
    struct Assignment {
        bool valid = false;  // holds the cheapest assignment of `boxes`
        Mask boxes = 0;
        int columns = 0;
        int total = 0;
        int column_of[Square_count] = {};  // the column of a box square
        int square_of[Most + 1] = {};      // the box square of a column
        int cost[Most + 1][Most + 1] = {};
        int u[Most + 1] = {}, v[Most + 1] = {}, match[Most + 1] = {};
    };
    int Assign(Mask boxes, Assignment& a) const;
    // The assignment of `a` with the boxes on `gone` moved to `come`, one box each.
    int Mend(Mask gone, Mask come, Assignment& a) const;
    // False, and `a` left half changed, where the path costs more than `limit`.
    bool Place(int goal, Assignment& a, int limit = Infinite) const;
    static constexpr int Infinite = 1 << 30;  // above every reduced cost the assignment meets
    int Total(const Assignment& a) const;
    static constexpr int Behind(int d) { return (d + 2) % Direction_count; }
    int Side_distance(int goal, int square, int side) const {
        return side_distance_[(static_cast<std::size_t>(goal) * Square_count + square) *
                                  Direction_count +
                              side];
    }
    int Distance(int goal, int square) const {
        return distance_[static_cast<std::size_t>(goal) * Square_count + square];
    }

    struct Remembered {
        Mask boxes = 0;
        int pushes = 0;
    };

    int goal_count_ = 0;
    std::vector<int> goal_squares_;
    // side_distance_[(g * Square_count + s) * 4 + d]: pushes of a lone box
    // from s onto goal g with the player beside it in direction d, or in the
    // same area; No_way if none. distance_[g * Square_count + s]: the least
    // of the four, wherever the player is.
    std::vector<int> side_distance_;
    std::vector<int> distance_;
    // By square: the goals a lone box there can reach (bit g for goal g),
    // distance_ short of No_way, which the matching asks for goal by goal.
    std::uint64_t reaching_[Square_count] = {};
    std::vector<Remembered> remembered_;
    bool asked_ = false;  // Pushes() was asked once
    // The matching of the position whose children are tested: the boxes
    // that can reach each goal (bits by box index), the goal each box serves.
    struct Matching {
        bool whole = false;  // every goal has a box
        Mask set = 0;        // the boxes
        int boxes = 0;
        int index_of[Square_count] = {};
        std::uint64_t can[Most] = {};
        int owner[Most] = {};
    };
    Matching matching_;

    Assignment prepared_;  // of the position whose children are bounded
    Assignment scratch_;
};

}  // namespace tuko::solver
