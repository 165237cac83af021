#include "solver/dead_patterns.h"

#include <bit>

namespace tuko::solver {

namespace {

// Calls `f` with every set of `size` squares of `squares`, each joined to `chosen`.
template <class F>
void For_each_subset(Mask squares, int size, Mask chosen, const F& f) {
    if (size == 0) {
        f(chosen);
        return;
    }
    for (Mask rest = squares; Count(rest) >= size;) {
        const int s = Lowest(rest);
        rest &= rest - 1;
        For_each_subset(rest, size - 1, chosen | Bit(s), f);
    }
}

}  // namespace

Dead_patterns::Dead_patterns(const Puzzle& puzzle, std::uint64_t from, int boxes)
    : puzzle_(puzzle),
      from_(from),
      most_boxes_(boxes),
      wanted_(Count(puzzle.boxes) == Count(puzzle.goals) && Count(puzzle.boxes) >= 2) {}

void Dead_patterns::Add_expanded(std::uint64_t expanded) {
    counted_ += expanded;
    if (wanted_ && !made_ && counted_ >= from_) Make();
}

bool Dead_patterns::Dead_in_tables(Mask boxes, int box, int player) const {
    const int a = live_index_[box];
    if (a < 0) return true;  // a lone box there reaches no goal
    const Mask others = boxes & ~Bit(box);
    if (others & dead_pairs_[At(a, player)]) return true;
    if (dead_triples_.empty()) return false;
    for (Mask b = others & in_dead_triples_[At(a, player)]; b != 0; b &= b - 1)
        if (others & dead_triples_[At(Pair_index(a, live_index_[Lowest(b)]), player)]) return true;
    return false;
}

bool Dead_patterns::Dead(Mask boxes, int player) const {
    if (!made_) return false;
    if (!fill_order_.Allows(boxes, player)) return true;
    for (Mask rest = boxes; rest != 0; rest &= rest - 1)
        if (Dead_in_tables(boxes, Lowest(rest), player)) return true;
    return false;
}

bool Dead_patterns::Solvable(Mask group, int player) const {
    if (Has(group, player) || floor_index_[player] < 0) return false;
    int live[Most_boxes] = {};
    int size = 0;
    for (Mask rest = group; rest != 0; rest &= rest - 1) {
        live[size] = live_index_[Lowest(rest)];
        if (live[size++] < 0) return false;
    }
    const int highest = 63 - std::countl_zero(group);
    if ((group & dead_pairs_[At(live[0], player)]) != 0) return false;
    if (size == 2) return true;
    // The pair of the two higher boxes, then the triple (whose table leaves
    // out the triples with a dead pair).
    if (Has(dead_pairs_[At(live[1], player)], highest)) return false;
    return !Has(dead_triples_[At(Pair_index(live[0], live[1]), player)], highest);
}

std::size_t Dead_patterns::Bytes() const {
    return (dead_pairs_.capacity() + dead_triples_.capacity() + in_dead_triples_.capacity()) *
               sizeof(Mask) +
           fill_order_.Bytes();
}

void Dead_patterns::Make() {
    made_ = true;
    fill_order_ = Fill_order(puzzle_);
    live_index_.fill(-1);
    for (Mask rest = puzzle_.live; rest != 0; rest &= rest - 1) {
        live_square_[live_count_] = Lowest(rest);
        live_index_[Lowest(rest)] = live_count_++;
    }
    floor_index_.fill(-1);
    for (Mask rest = puzzle_.floor; rest != 0; rest &= rest - 1)
        floor_index_[Lowest(rest)] = floor_count_++;
    for (std::size_t n = 0; n < binomial_.size(); ++n) {
        binomial_[n][0] = 1;
        for (int k = 1; k <= Most_boxes; ++k)
            binomial_[n][k] = n == 0 ? 0 : binomial_[n - 1][k - 1] + binomial_[n - 1][k];
    }
    for (Mask rest = puzzle_.live; rest != 0; rest &= rest - 1)
        for (int r = 0; r < Most_boxes; ++r)
            index_term_[r][Lowest(rest)] = binomial_[live_index_[Lowest(rest)]][r + 1];
    const std::size_t squares = static_cast<std::size_t>(live_count_) * floor_count_;
    dead_pairs_.assign(squares, 0);
    const std::vector<Mask> pairs = Pull_from_goals(2);
    Mark_dead_pairs(pairs);
    if (most_boxes_ < 3 || Count(puzzle_.goals) < 3) return;
    dead_triples_.assign(binomial_[live_count_][2] * floor_count_, 0);
    in_dead_triples_.assign(squares, 0);
    Mark_dead_triples(Pull_from_goals(3), pairs);
}

// The sets in the order of their numbers: by the highest square, then the
// next, the lowest innermost.
void Dead_patterns::Mark_dead_pairs(const std::vector<Mask>& solvable) {
    std::size_t index = 0;
    for (int j = 1; j < live_count_; ++j)
        for (int i = 0; i < j; ++i, ++index) {
            const int a = live_square_[i], b = live_square_[j];
            const Mask dead = puzzle_.floor & ~(Bit(a) | Bit(b)) & ~solvable[index];
            for (Mask rest = dead; rest != 0; rest &= rest - 1) {
                dead_pairs_[At(i, Lowest(rest))] |= Bit(b);
                dead_pairs_[At(j, Lowest(rest))] |= Bit(a);
            }
        }
}

void Dead_patterns::Mark_dead_triples(const std::vector<Mask>& solvable,
                                      const std::vector<Mask>& pairs) {
    std::size_t index = 0;
    for (int k = 2; k < live_count_; ++k)
        for (int j = 1; j < k; ++j)
            for (int i = 0; i < j; ++i, ++index) {
                const Mask a = Bit(live_square_[i]), b = Bit(live_square_[j]),
                           c = Bit(live_square_[k]);
                const Mask dead = puzzle_.floor & ~(a | b | c) & ~solvable[index] &
                                  pairs[Pair_index(i, j)] & pairs[Pair_index(i, k)] &
                                  pairs[Pair_index(j, k)];
                // Each pair of the three names the third.
                for (Mask rest = dead; rest != 0; rest &= rest - 1) {
                    const int player = Lowest(rest);
                    dead_triples_[At(Pair_index(i, j), player)] |= c;
                    dead_triples_[At(Pair_index(i, k), player)] |= b;
                    dead_triples_[At(Pair_index(j, k), player)] |= a;
                    in_dead_triples_[At(i, player)] |= b | c;
                    in_dead_triples_[At(j, player)] |= a | c;
                    in_dead_triples_[At(k, player)] |= a | b;
                }
            }
}

std::vector<Mask> Dead_patterns::Pull_from_goals(int size) const {
    std::vector<Mask> solvable(binomial_[live_count_][size], 0);
    struct State {
        Mask boxes;
        Mask region;  // of the player
    };
    std::vector<State> todo;
    // The player's region with these boxes is solvable; each region is
    // pulled from once, and flooded only when new.
    const auto reach = [&](Mask boxes, int player, const auto& region_of) {
        Mask& squares = solvable[Index(boxes)];
        if (Has(squares, player)) return;
        const Mask region = region_of();
        squares |= region;
        todo.push_back({boxes, region});
    };
    For_each_subset(puzzle_.goals, size, 0, [&](Mask on_goals) {
        const Mask free = puzzle_.floor & ~on_goals;
        for (Mask rest = free; rest != 0; rest &= rest - 1)
            reach(on_goals, Lowest(rest), [&] { return Flood(free, Lowest(rest)); });
    });
    while (!todo.empty()) {
        const State s = todo.back();
        todo.pop_back();
        const Mask free = puzzle_.floor & ~s.boxes;
        // The player beside a box steps back, pulling it along: the push
        // the other way undoes it. A box pulled from a live square stays on
        // one. The push from `back` to `stand` gives the region after it.
        for (int d = 0; d < Direction_count; ++d) {
            const int step = Offset[d];
            // The boxes with the player's region one step on and free floor two.
            Mask pulled = s.boxes & Shifted(s.region, step) & Shifted(free, 2 * step);
            for (; pulled != 0; pulled &= pulled - 1) {
                const int box = Lowest(pulled), stand = box + step, back = stand + step;
                const Mask after = (free | Bit(box)) & ~Bit(stand);
                reach(s.boxes ^ Bit(box) ^ Bit(stand), back,
                      [&] { return Region_after_push(after, s.region, back, stand); });
            }
        }
    }
    return solvable;
}

std::size_t Dead_patterns::Index(Mask group) const {
    // The combinatorial number of the set: the sum over its squares, lowest
    // first, of (live index) choose (rank + 1).
    std::size_t index = 0;
    int rank = 0;
    for (Mask rest = group; rest != 0; rest &= rest - 1) index += index_term_[rank++][Lowest(rest)];
    return index;
}

}  // namespace tuko::solver
