#include "solver/lost_search.h"

#include <algorithm>
#include <vector>

#include "solver/corral.h"
#include "solver/deadlock.h"
#include "solver/position_tables.h"

namespace tuko::solver {

namespace {

// Depth first: the positions to expand on a stack, each as the boxes and
// the lowest square of the player's region; every position made once.
class Lost_search {
  public:
    // `relaxed`: the level is won once every box stands on a goal, goals to
    // spare; without the matching and the corrals, which count on every goal
    // wanting a box.
    Lost_search(const Puzzle& puzzle, Lower_bound& lower_bound, Budget& budget, bool relaxed)
        : puzzle_(puzzle),
          relaxed_(relaxed),
          spare_(relaxed ? 0 : Count(puzzle.boxes) - Count(puzzle.goals)),
          children_(std::size_t{4} * static_cast<std::size_t>(Count(puzzle.boxes))),
          lower_bound_(lower_bound),
          budget_(budget) {}

    Lost_answer Run(std::uint64_t most_positions) {
        Lost_answer answer;
        const Mask start = Flood(puzzle_.floor & ~puzzle_.boxes, puzzle_.player);
        if (!Make_room()) return answer;
        if (relaxed_ && Won(puzzle_.boxes)) {
            answer.verdict = Lost_verdict::Solvable;
            return answer;
        }
        Add(Key_of(puzzle_.boxes, Lowest(start)));
        while (!stack_.empty()) {
            if (!budget_.Go_on() || answer.expanded >= most_positions || !Make_room())
                return answer;
            const Key key = stack_.back();
            stack_.pop_back();
            ++answer.expanded;
            if (Expand(Boxes_of(key), Square_of_key(key))) {
                answer.verdict = Lost_verdict::Solvable;
                return answer;
            }
        }
        answer.verdict = Lost_verdict::Lost;
        return answer;
    }

  private:
    // Room for one expansion's children, if the budget allows.
    bool Make_room() {
        const std::size_t extra = seen_.Bytes_to_grow(children_) + Bytes_to_grow(stack_, children_);
        if (extra == 0) return true;
        if (!budget_.May_hold(Bytes() + extra + lower_bound_.Bytes())) return false;
        seen_.Grow(children_);
        Grow(stack_, children_);
        return true;
    }

    std::size_t Bytes() const { return seen_.Bytes() + stack_.capacity() * sizeof(Key); }

    void Add(Key key) {
        const std::size_t slot = seen_.Find(key);
        if (seen_.Holds(slot)) return;
        seen_.Insert(slot, key, 0);
        stack_.push_back(key);
    }

    // Queues the live children; true when a push completes the level.
    bool Expand(Mask boxes, int square) {
        const Mask free = puzzle_.floor & ~boxes;
        const Mask region = Flood(free, square);
        Corral_pushes pushes;
        if (relaxed_) {
            for (int d = 0; d < Direction_count; ++d)
                pushes.from[d] = region & Push_squares(free, boxes, Offset[d]);
        } else {
            pushes = Pushes_worth_trying(puzzle_, boxes, region, spare_);
            if (pushes.dead) return false;
            lower_bound_.Prepare_matching(boxes);
            if (lower_bound_.Prepare(boxes) == Lower_bound::No_way) return false;
        }
        made_.clear();
        for (int d = 0; d < Direction_count; ++d)
            for (Mask at = pushes.from[d]; at != 0; at &= at - 1) {
                const int box = Lowest(at) + Offset[d], to = box + Offset[d];
                const Mask child = boxes ^ Bit(box) ^ Bit(to);
                if (Won(child)) return true;
                if (Is_deadlocked(puzzle_, child, to, spare_)) continue;
                if (!relaxed_ && !lower_bound_.Matchable_after(box, to)) continue;
                const Mask child_free = free ^ Bit(box) ^ Bit(to);
                const Key key =
                    Key_of(child, Lowest(Region_after_push(child_free, region, box, to)));
                made_.push_back({relaxed_ ? 0 : lower_bound_.Upper_after(box, to, d), key});
            }
        // The most promising child on top of the stack.
        std::sort(made_.begin(), made_.end(),
                  [](const Child& a, const Child& b) { return a.score > b.score; });
        for (const Child& c : made_) Add(c.key);
        return false;
    }

    bool Won(Mask boxes) const {
        return relaxed_ ? (boxes & ~puzzle_.goals) == 0 : (puzzle_.goals & ~boxes) == 0;
    }

    const Puzzle& puzzle_;
    const bool relaxed_;
    const int spare_;
    const std::size_t children_;  // the most children one expansion can make
    Lower_bound& lower_bound_;
    Budget& budget_;
    struct Child {
        int score;
        Key key;
    };
    std::vector<Child> made_;
    Key_table<std::uint8_t> seen_;
    std::vector<Key> stack_;
};

// With no box spare, every box must end on a goal, and it still can with
// other boxes taken away, which only makes room: where the boxes around a
// corral of the start and those beside them cannot, the level is lost.
bool Lost_in_part(const Puzzle& puzzle, Lower_bound& lower_bound, Budget& budget,
                  std::uint64_t most_positions, std::uint64_t& expanded) {
    if (Count(puzzle.boxes) != Count(puzzle.goals)) return false;
    const Mask free = puzzle.floor & ~puzzle.boxes;
    for (Mask rest = free & ~Flood(free, puzzle.player); rest != 0;) {
        const Mask piece = Flood(rest, Lowest(rest));
        rest &= ~piece;
        const Mask fence = puzzle.boxes & Beside(piece);
        Puzzle part = puzzle;
        part.boxes = fence | (puzzle.boxes & Beside(fence));
        if (part.boxes == puzzle.boxes) continue;
        Lost_search search(part, lower_bound, budget, true);
        const Lost_answer answer = search.Run(most_positions);
        expanded += answer.expanded;
        if (answer.verdict == Lost_verdict::Lost) return true;
    }
    return false;
}

}  // namespace

Lost_answer Search_lost(const Puzzle& puzzle, Lower_bound& lower_bound, Budget& budget,
                        std::uint64_t most_positions) {
    Lost_answer answer;
    if (Lost_in_part(puzzle, lower_bound, budget, most_positions, answer.expanded)) {
        answer.verdict = Lost_verdict::Lost;
        return answer;
    }
    Lost_search search(puzzle, lower_bound, budget, false);
    const Lost_answer whole = search.Run(most_positions);
    return {whole.verdict, answer.expanded + whole.expanded};
}

}  // namespace tuko::solver
