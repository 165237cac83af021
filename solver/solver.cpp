#include "solver.h"

#include <algorithm>
#include <vector>

#include "budget.h"
#include "deadlock.h"
#include "lower_bound.h"
#include "position_tables.h"
#include "puzzle.h"
#include "walks.h"

namespace tuko::solver {

namespace {

// A position right after a push (or the start): the boxes and the player's
// own square, which the move count depends on.
struct Node {
    Key key = 0;
    std::uint32_t parent = 0;
    std::uint32_t moves = 0;
};

// A node of the current layer with the key of its region (the boxes and the
// lowest square the player can reach), by which the layer is grouped.
struct Member {
    Key region;
    std::uint32_t moves;
    std::uint32_t node;
};

// The best completing push found in the current layer.
struct Finish {
    bool found = false;
    std::uint32_t from = 0;
    int box = 0;
    int direction = 0;
    std::uint32_t moves = 0;
};

enum class Outcome { Solved, Exhausted, Bounded, Stopped };

// Breadth-first by pushes, one layer of equal pushes at a time. Every node of
// a layer is reached from the layer before, so once a layer is generated its
// move counts are final, and the first layer holding a completing push gives
// the optimum. The nodes of a layer that share a region are expanded together
// by one walk from all their squares at once. A region already reached in an
// earlier layer is skipped: it was reached with fewer pushes.
//
// A child whose pushes plus the lower bound exceed `bound` is dropped. Every
// position of an optimal solution with no more pushes than the bound passes,
// so the first completion within the bound is still the optimum in pushes and
// then moves; without one, the bound was too low (Bounded), unless nothing
// was dropped (Exhausted: there is no solution).
class Search {
  public:
    Search(const Puzzle& puzzle, Lower_bound& lower_bound, Budget& budget, int bound)
        : puzzle_(puzzle),
          spare_(Count(puzzle.boxes) - Count(puzzle.goals)),
          children_(4 * Count(puzzle.boxes)),
          lower_bound_(lower_bound),
          budget_(budget),
          bound_(bound) {}

    Outcome Run() {
        if (!Make_room(1)) return Outcome::Stopped;
        nodes_.push_back({Key_of(puzzle_.boxes, puzzle_.player), 0, 0});
        nodes_at_.Insert(nodes_at_.Find(nodes_[0].key), nodes_[0].key, 0);

        std::size_t begin = 0, end = 1;
        for (int pushes = 0; begin < end; ++pushes) {
            if (!Group(begin, end, pushes)) return Outcome::Stopped;
            next_layer_ = static_cast<std::uint32_t>(end);
            for (std::size_t a = 0, b = 0; a < members_.size(); a = b) {
                for (b = a; b < members_.size() && members_[b].region == members_[a].region;) ++b;
                if (!budget_.Go_on() || !Make_room(children_)) return Outcome::Stopped;
                Expand(a, b, pushes);
            }
            if (finish_.found) return Outcome::Solved;
            begin = end;
            end = nodes_.size();
        }
        return next_bound_ == kNone ? Outcome::Exhausted : Outcome::Bounded;
    }

    // The walk to each push and the push, from the start to the completing push.
    Solution Rebuild() {
        std::vector<std::string> parts;
        auto part = [&](const Node& before, int box, int d) {
            walks_.From(puzzle_, Boxes_of(before.key), Square_of_key(before.key));
            parts.push_back(walks_.Path_to(box - Offset[d]) + Push_letter[d]);
        };
        part(nodes_[finish_.from], finish_.box, finish_.direction);
        for (std::uint32_t i = finish_.from; i != 0; i = nodes_[i].parent) {
            const Node& n = nodes_[i];
            const Node& before = nodes_[n.parent];
            const int box = Square_of_key(n.key);
            const int to = Lowest(Boxes_of(n.key) & ~Boxes_of(before.key));
            int d = 0;
            while (box + Offset[d] != to) ++d;
            part(before, box, d);
        }
        Solution s;
        s.verdict = Verdict::Solved;
        s.solved = true;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) s.lurd += *it;
        s.pushes = static_cast<int>(parts.size());
        s.moves = static_cast<int>(s.lurd.size());
        return s;
    }

    std::uint64_t Expanded() const { return expanded_; }
    int Next_bound() const { return next_bound_; }

  private:
    static constexpr int kNone = Lower_bound::No_way;

    // Room for `more` nodes in the node store and its table, if the budget allows.
    bool Make_room(std::size_t more) {
        const std::size_t extra = Bytes_to_grow(nodes_, more) + nodes_at_.Bytes_to_grow(more);
        if (extra == 0) return true;
        if (!budget_.May_hold(Bytes() + extra)) return false;
        Grow(nodes_, more);
        nodes_at_.Grow(more);
        return budget_.May_hold(Bytes());
    }

    std::size_t Bytes() const {
        return nodes_.capacity() * sizeof(Node) + nodes_at_.Bytes() + regions_.Bytes() +
               members_.capacity() * sizeof(Member) + lower_bound_.Bytes();
    }

    // Sorts the layer's nodes into groups by region, each group by moves;
    // drops the nodes whose region an earlier layer reached.
    bool Group(std::size_t begin, std::size_t end, int pushes) {
        const std::size_t count = end - begin;
        const std::size_t extra = Bytes_to_grow(members_, count) + regions_.Bytes_to_grow(count);
        if (extra != 0 && !budget_.May_hold(Bytes() + extra)) return false;
        Grow(members_, count);
        regions_.Grow(count);
        members_.clear();
        for (std::size_t index = begin; index < end; ++index) {
            const Node& n = nodes_[index];
            const Mask boxes = Boxes_of(n.key);
            const Key region =
                Key_of(boxes, Lowest(Flood(puzzle_.floor & ~boxes, Square_of_key(n.key))));
            const std::size_t slot = regions_.Find(region);
            if (!regions_.Holds(slot))
                regions_.Insert(slot, region, static_cast<std::uint16_t>(pushes));
            else if (regions_.value(slot) < pushes)
                continue;
            members_.push_back({region, n.moves, static_cast<std::uint32_t>(index)});
        }
        std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) {
            return a.region != b.region ? a.region < b.region : a.moves < b.moves;
        });
        return budget_.May_hold(Bytes());
    }

    void Expand(std::size_t first, std::size_t last, int pushes) {
        starts_.clear();
        for (std::size_t i = first; i < last; ++i) {
            const Node& n = nodes_[members_[i].node];
            starts_.push_back({Square_of_key(n.key), static_cast<int>(n.moves), members_[i].node});
        }
        const Mask boxes = Boxes_of(nodes_[members_[first].node].key);
        walks_.From(puzzle_, boxes, starts_.data(), static_cast<int>(starts_.size()));
        lower_bound_.Prepare(boxes);
        ++expanded_;

        // The pushes that pass the quick tests first, their table slots asked
        // for at once so that the memory answers them side by side.
        const int left = bound_ - (pushes + 1);
        int count = 0;
        for (Mask rest = boxes; rest != 0; rest &= rest - 1) {
            const int box = Lowest(rest);
            for (int d = 0; d < Direction_count; ++d) {
                const int from = box - Offset[d];
                const int to = box + Offset[d];
                if (walks_.moves[from] < 0 || puzzle_.wall[to] || Has(boxes, to)) continue;
                const auto moves = static_cast<std::uint32_t>(walks_.moves[from] + 1);
                const std::uint32_t parent = walks_.tag[from];
                const Mask child = boxes ^ Bit(box) ^ Bit(to);
                if ((puzzle_.goals & ~child) == 0) {
                    // Beyond the bound a shorter solution may have been dropped.
                    if (pushes + 1 > bound_)
                        Drop(pushes + 1);
                    else if (!finish_.found || moves < finish_.moves)
                        finish_ = {true, parent, box, d, moves};
                    continue;
                }
                const int lower = lower_bound_.Lower_after(box, to);
                if (lower > left) {
                    if (lower < Lower_bound::No_way) Drop(pushes + 1 + lower);
                    continue;
                }
                if (Is_deadlocked(puzzle_, child, to, spare_)) continue;
                const Key key = Key_of(child, box);
                nodes_at_.Prefetch(key);
                pending_[count++] = {key, box, to, moves, parent};
            }
        }
        for (int i = 0; i < count; ++i) {
            const Pending& p = pending_[i];
            const std::size_t slot = nodes_at_.Find(p.key);
            if (nodes_at_.Holds(slot)) {
                Node& old = nodes_[nodes_at_.value(slot)];
                if (nodes_at_.value(slot) >= next_layer_ && p.moves < old.moves) {
                    old.moves = p.moves;
                    old.parent = p.parent;
                }
                continue;
            }
            if (!Within_bound(p.from, p.to, Boxes_of(p.key), left)) continue;
            nodes_at_.Insert(slot, p.key, static_cast<std::uint32_t>(nodes_.size()));
            nodes_.push_back({p.key, p.parent, p.moves});
        }
    }

    // Whether the boxes with the one on `from` moved to `to` may need no more
    // than `left` pushes; a dead position may not. The quick bounds mostly decide.
    // (The lower one has been asked already.)
    bool Within_bound(int from, int to, Mask child, int left) {
        if (lower_bound_.Upper_after(from, to) <= left) return true;
        const int exact = lower_bound_.Pushes(child);
        if (exact == Lower_bound::No_way) return false;
        if (exact > left) Drop(bound_ - left + exact);
        return exact <= left;
    }

    void Drop(int pushes_needed) { next_bound_ = std::min(next_bound_, pushes_needed); }

    const Puzzle& puzzle_;
    const int spare_;
    const std::size_t children_;  // the most children one expansion can make
    Lower_bound& lower_bound_;
    Budget& budget_;
    const int bound_;
    int next_bound_ = kNone;  // the least pushes plus bound of a dropped child
    std::vector<Node> nodes_;
    Key_table<std::uint32_t> nodes_at_;  // (boxes, player square) -> node
    Key_table<std::uint16_t> regions_;   // (boxes, lowest square of region) -> first layer
    std::vector<Member> members_;
    std::vector<Walk_start> starts_;
    Walks walks_;
    // A push of the expansion that passed the quick tests: the child's key,
    // the box's squares before and after, the moves and the node they come from.
    struct Pending {
        Key key;
        int from, to;
        std::uint32_t moves, parent;
    };
    Pending pending_[4 * 42];
    Finish finish_;
    std::uint64_t expanded_ = 0;
    std::uint32_t next_layer_ = 0;  // the first node of the layer being generated
};

}  // namespace

Solution Solve(const Level& level, const Limits& limits) {
    Budget budget(limits);
    const Puzzle puzzle = Make_puzzle(level);
    Solution s;
    // Completion needs a push that leaves every goal covered: impossible
    // without a box, with fewer boxes than goals, or with the player off the board.
    if (puzzle.player >= 0 && puzzle.boxes != 0 && Count(puzzle.boxes) >= Count(puzzle.goals)) {
        Lower_bound lower_bound(puzzle);
        int bound = lower_bound.Pushes(puzzle.boxes);
        // Searches with a rising bound; the steps grow so that a weak bound
        // costs few repeats.
        for (int step = 1; bound != Lower_bound::No_way; step *= 2) {
            Search search(puzzle, lower_bound, budget, bound);
            const Outcome outcome = search.Run();
            s.expanded += search.Expanded();
            if (outcome == Outcome::Solved) {
                const std::uint64_t expanded = s.expanded;
                s = search.Rebuild();
                s.expanded = expanded;
            }
            if (outcome == Outcome::Stopped) s.verdict = budget.Reason();
            if (outcome != Outcome::Bounded) break;
            bound = std::max(search.Next_bound(), bound + step);
        }
    }
    s.seconds = budget.Seconds();
    s.peak_bytes = budget.Peak_bytes();
    return s;
}

}  // namespace tuko::solver
