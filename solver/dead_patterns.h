#pragma once

// Dead groups of a few boxes, worked out once per level. With as many boxes
// as goals every box must end on a goal of its own, and taking boxes away
// only frees squares for the player and the boxes left: when a few boxes,
// alone on the board with the player where he stands, cannot all reach goals
// of their own, the whole position is dead. The frozen-box test sees such a
// group only where no box of it can move; here a group that can still move,
// but only into ruin, is seen too (two boxes side by side in a corridor, the
// player on the wrong side of them).
//
// For every set of two boxes, and of three, on squares from which a lone box
// can reach a goal, the tables hold the player squares from which the set
// can be solved: every square reached by pulling the boxes back from each
// placement on distinct goals, the player walking between pulls. Any other
// player square leaves the set dead.
//
// With them go the orders in which the goals can be filled (fill_order.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/fill_order.h"
#include "solver/puzzle.h"

namespace tuko::solver {

class Dead_patterns {
  public:
    static constexpr int Most_boxes = 3;  // in a group

    // `from`: positions expanded before the tables are made (making them
    // costs more than a small search expands); `boxes`: the largest group,
    // 2 or 3. Levels with spare boxes get no tables: there a box may end off
    // a goal.
    Dead_patterns(const Puzzle& puzzle, std::uint64_t from, int boxes = Most_boxes);

    // Adds `expanded` positions to the count, and makes the tables once there
    // were enough. Never while Dead_with() is asked on another thread.
    void Add_expanded(std::uint64_t expanded);

    bool Made() const { return made_; }

    // Whether a group of the boxes `boxes` with the one on `box` among them
    // is dead with the player on `player`, a free square, or, where the
    // player just pushed that box from there, the order of the goals filled
    // is. False until the tables are made.
    bool Dead_with(Mask boxes, int box, int player) const {
        return made_ &&
               (!fill_order_.Allows_push(boxes, player, box) || Dead_in_tables(boxes, box, player));
    }
    // Whether any group of the boxes, or the order of the goals filled, is
    // dead with the player on `player`.
    bool Dead(Mask boxes, int player) const;

    // Whether the boxes `group` (two, or three where the tables hold
    // groups of three) can reach goals of their own with the player on
    // `player`, alone on the board. Only once made; false where a box
    // stands off the live squares or the player on a box or a wall.
    bool Solvable(Mask group, int player) const;

    std::size_t Bytes() const;

  private:
    bool Dead_in_tables(Mask boxes, int box, int player) const;
    void Make();
    // The solvable player squares of every set of `size` boxes, by Index().
    std::vector<Mask> Pull_from_goals(int size) const;
    // The number of a set of boxes on live squares among those of its size.
    std::size_t Index(Mask group) const;
    // The sets the pulls did not reach, into the tables below; a triple
    // only where none of its pairs is dead (`pairs`: their solvable squares),
    // as the pair tells it already.
    void Mark_dead_pairs(const std::vector<Mask>& solvable);
    void Mark_dead_triples(const std::vector<Mask>& solvable, const std::vector<Mask>& pairs);
    // The number of a pair of live squares by their live indices.
    static std::size_t Pair_index(int i, int j) {
        return i < j ? i + static_cast<std::size_t>(j) * (j - 1) / 2
                     : j + static_cast<std::size_t>(i) * (i - 1) / 2;
    }
    // The entry of a table for a group numbered `group` and the player on `player`.
    std::size_t At(std::size_t group, int player) const {
        return group * floor_count_ + static_cast<std::size_t>(floor_index_[player]);
    }

    const Puzzle& puzzle_;
    Fill_order fill_order_;
    const std::uint64_t from_;
    const int most_boxes_;
    const bool wanted_;  // as many boxes as goals
    bool made_ = false;
    std::uint64_t counted_ = 0;
    int live_count_ = 0;
    int floor_count_ = 0;
    std::array<int, Square_count> live_index_{};   // -1 off the live squares
    std::array<int, Square_count> live_square_{};  // by live index
    std::array<int, Square_count> floor_index_{};  // -1 on walls
    // binomial_[n][k]: n choose k, for the numbering of sets.
    std::array<std::array<std::size_t, Most_boxes + 1>, Square_count + 1> binomial_{};
    // index_term_[r][s]: what a box on the live square s adds to the number
    // of its set as the set's (r + 1)-th lowest, (live index) choose (r + 1).
    std::array<std::array<std::size_t, Square_count>, Most_boxes> index_term_{};
    // By At(live index of a, player): the boxes b with {a, b} dead.
    std::vector<Mask> dead_pairs_;
    // By At(Pair_index(a, b), player): the boxes c with {a, b, c} dead,
    // but no pair of them.
    std::vector<Mask> dead_triples_;
    // By At(live index of a, player): the boxes b of some dead {a, b, c}.
    std::vector<Mask> in_dead_triples_;
};

}  // namespace tuko::solver
