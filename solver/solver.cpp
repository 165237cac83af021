#include "solver.h"

#include <algorithm>
#include <vector>

#include "budget.h"
#include "deadlock.h"
#include "puzzle.h"
#include "transposition_table.h"
#include "walks.h"
#include "zobrist.h"

namespace tuko::solver {

namespace {

// A position right after a push (or the start): the boxes and the player's own
// square, which the move count depends on.
struct Node {
    Mask boxes = 0;
    std::uint64_t hash = 0;  // of the boxes alone
    std::uint32_t parent = 0;
    std::int32_t moves = 0;
    std::uint16_t pushes = 0;
    std::uint8_t player = 0;
    std::uint8_t direction = 0;  // of the push that led here
};

// The boxes with the player's region, named by its lowest square: the
// positions that offer the same pushes.
struct Region_entry {
    std::uint16_t layer = 0;  // the first layer that reached it
    std::uint32_t group = 0;  // its group within that layer
};

// A node of the current layer with the group of its region.
struct Member {
    std::uint32_t group;
    std::int32_t moves;
    std::uint32_t node;
    int player;
};

// The best completing push found in the current layer.
struct Finish {
    bool found = false;
    std::uint32_t from = 0;
    int box = 0;
    int direction = 0;
    int moves = 0;
};

// Breadth-first by pushes, one layer of equal pushes at a time. Every node of
// a layer is reached from the layer before, so once a layer is generated its
// move counts are final, and the first layer holding a completing push gives
// the optimum. The nodes of a layer that share a region are expanded together
// by one walk from all their squares at once. A region already reached in an
// earlier layer is skipped: it was reached with fewer pushes.
class Search {
  public:
    Search(const Puzzle& puzzle, Budget& budget)
        : puzzle_(puzzle), spare_(Count(puzzle.boxes) - Count(puzzle.goals)), budget_(budget) {}

    Solution Run() {
        Node start;
        start.boxes = puzzle_.boxes;
        start.hash = Hash_boxes(start.boxes);
        start.player = static_cast<std::uint8_t>(puzzle_.player);
        nodes_.push_back(start);
        bool inserted = false;
        nodes_at_.Find_or_insert(start.boxes, start.player, Key(start), 0, inserted);

        std::vector<std::uint32_t> layer = {0}, next;
        for (int pushes = 0; !layer.empty(); ++pushes) {
            next.clear();
            Group(layer, pushes);
            for (std::size_t a = 0, b = 0; a < members_.size(); a = b) {
                for (b = a; b < members_.size() && members_[b].group == members_[a].group;) ++b;
                if (!budget_.Go_on() || !budget_.May_hold(Bytes_after(64))) return Stopped();
                Expand(a, b, next);
            }
            if (finish_.found) return Rebuild();
            layer.swap(next);
        }
        Solution none;
        none.expanded = expanded_;
        return none;
    }

    Solution Stopped() const {
        Solution s;
        s.verdict = budget_.Reason();
        s.expanded = expanded_;
        return s;
    }

    // What the tables hold once `more` expansions of up to 48 children each have been added.
    std::size_t Bytes_after(std::size_t more) const {
        const std::size_t children = 48 * more;
        std::size_t nodes = nodes_.capacity();
        while (nodes < nodes_.size() + children) nodes *= 2;
        const std::size_t node_bytes =
            (nodes == nodes_.capacity() ? nodes : nodes + nodes_.capacity()) * sizeof(Node);
        return node_bytes + nodes_at_.Bytes_after(children) + regions_.Bytes_after(children) +
               members_.capacity() * sizeof(Member);
    }

  private:
    static std::uint64_t Key(const Node& n) { return n.hash ^ Zobrist.player[n.player]; }

    // Sorts the layer's nodes into groups by region, each group by moves.
    void Group(const std::vector<std::uint32_t>& layer, int pushes) {
        members_.clear();
        std::uint32_t groups = 0;
        for (std::uint32_t index : layer) {
            const Node& n = nodes_[index];
            const int lowest = Lowest(Flood(puzzle_.floor & ~n.boxes, n.player));
            bool inserted = false;
            const Region_entry entry = regions_.Find_or_insert(
                n.boxes, lowest, n.hash ^ Zobrist.player[lowest],
                Region_entry{static_cast<std::uint16_t>(pushes), groups}, inserted);
            if (inserted) ++groups;
            if (entry.layer < pushes) continue;
            members_.push_back({entry.group, n.moves, index, n.player});
        }
        std::sort(members_.begin(), members_.end(), [](const Member& a, const Member& b) {
            return a.group != b.group ? a.group < b.group : a.moves < b.moves;
        });
    }

    void Expand(std::size_t first, std::size_t last, std::vector<std::uint32_t>& next) {
        starts_.clear();
        for (std::size_t i = first; i < last; ++i)
            starts_.push_back({members_[i].player, members_[i].moves, members_[i].node});
        const Node node = nodes_[members_[first].node];
        walks_.From(puzzle_, node.boxes, starts_.data(), static_cast<int>(starts_.size()));
        ++expanded_;

        for (Mask rest = node.boxes; rest != 0; rest &= rest - 1) {
            const int box = Lowest(rest);
            for (int d = 0; d < Direction_count; ++d) {
                const int from = box - Offset[d];
                const int to = box + Offset[d];
                if (walks_.moves[from] < 0 || puzzle_.wall[to] || Has(node.boxes, to)) continue;
                const int moves = walks_.moves[from] + 1;
                const std::uint32_t parent = walks_.tag[from];
                const Mask boxes = node.boxes ^ Bit(box) ^ Bit(to);
                if ((puzzle_.goals & ~boxes) == 0) {
                    if (!finish_.found || moves < finish_.moves)
                        finish_ = {true, parent, box, d, moves};
                    continue;
                }
                if (Is_deadlocked(puzzle_, boxes, to, spare_)) continue;
                Offer(node, parent, boxes, box, d, moves, next);
            }
        }
    }

    void Offer(const Node& from, std::uint32_t parent, Mask boxes, int box, int d, int moves,
               std::vector<std::uint32_t>& next) {
        Node child;
        child.boxes = boxes;
        child.hash = from.hash ^ Zobrist.box[box] ^ Zobrist.box[box + Offset[d]];
        child.parent = parent;
        child.moves = moves;
        child.pushes = static_cast<std::uint16_t>(from.pushes + 1);
        child.player = static_cast<std::uint8_t>(box);
        child.direction = static_cast<std::uint8_t>(d);

        bool inserted = false;
        const auto fresh = static_cast<std::uint32_t>(nodes_.size());
        const std::uint32_t index =
            nodes_at_.Find_or_insert(boxes, box, Key(child), fresh, inserted);
        if (inserted) {
            nodes_.push_back(child);
            next.push_back(index);
            return;
        }
        Node& old = nodes_[index];
        if (old.pushes == child.pushes && moves < old.moves) old = child;
    }

    // The walk to each push and the push, from the start to the completing push.
    Solution Rebuild() {
        std::vector<std::string> parts;
        auto part = [&](const Node& before, int box, int d) {
            walks_.From(puzzle_, before.boxes, before.player);
            parts.push_back(walks_.Path_to(box - Offset[d]) + Push_letter[d]);
        };
        part(nodes_[finish_.from], finish_.box, finish_.direction);
        for (std::uint32_t i = finish_.from; i != 0; i = nodes_[i].parent) {
            const Node& n = nodes_[i];
            part(nodes_[n.parent], n.player, n.direction);
        }
        Solution s;
        s.solved = true;
        s.verdict = Verdict::Solved;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) s.lurd += *it;
        s.pushes = static_cast<int>(parts.size());
        s.moves = static_cast<int>(s.lurd.size());
        s.expanded = expanded_;
        return s;
    }

    const Puzzle& puzzle_;
    const int spare_;
    std::vector<Node> nodes_;
    Transposition_table<std::uint32_t> nodes_at_;  // (boxes, player square) -> node
    Transposition_table<Region_entry> regions_;    // (boxes, lowest square of region)
    std::vector<Member> members_;
    std::vector<Walk_start> starts_;
    Walks walks_;
    Finish finish_;
    std::uint64_t expanded_ = 0;
    Budget& budget_;
};

}  // namespace

Solution Solve(const Level& level, const Limits& limits) {
    Budget budget(limits);
    const Puzzle puzzle = Make_puzzle(level);
    // Completion needs a push that leaves every goal covered: impossible
    // without a box, with fewer boxes than goals, or with the player off the board.
    Solution s;
    if (puzzle.player >= 0 && puzzle.boxes != 0 && Count(puzzle.boxes) >= Count(puzzle.goals))
        s = Search(puzzle, budget).Run();
    s.seconds = budget.Seconds();
    s.peak_bytes = budget.Peak_bytes();
    return s;
}

}  // namespace tuko::solver
