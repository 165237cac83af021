#include "solver/layer_search.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "solver/corral.h"
#include "solver/cut_bound.h"
#include "solver/deadlock.h"
#include "solver/frozen_goals.h"
#include "solver/position_tables.h"
#include "solver/thread_pool.h"
#include "solver/walks.h"

namespace tuko::solver {

namespace {

// A position right after a push (or the start): the boxes and the player's
// own square, which the move count depends on, with the group of its region
// within its layer.
struct Node {
    Key key = 0;
    std::uint32_t moves = 0;
    std::uint32_t group = 0;
    std::uint8_t direction = 0;  // of the push that led here
    std::uint8_t region = 0;     // the lowest square of the player's region
    // The node cannot lie on the solution: another node of its region walks
    // to its square as cheaply.
    bool dropped = false;
};

// The boxes with the player's region, named by its lowest square: the
// positions that offer the same pushes. The first layer that reached it, and
// its group within that layer.
struct Region_entry {
    std::uint32_t group = 0;
    std::uint16_t layer = 0;
};
// The layer of a region whose nodes the narrow search cut away: as if never reached.
constexpr std::uint16_t Unreached = 0xffff;

// A node of the current layer with the group of its region, by which the
// layer is expanded.
struct Member {
    std::uint32_t group;
    std::uint32_t moves;
    std::uint32_t node;
    std::uint32_t square;  // the node's player square, at hand for the walk
};

// A push of the expansion that passed the quick tests: the child's key (the
// boxes and the square pushed from), the moves, the direction and the
// lowest square of the child's region.
struct Pending {
    Key key;
    std::uint32_t moves;
    std::uint8_t direction;
    std::uint8_t region;
};

// The best completing push found in the current layer.
struct Finish {
    bool found = false;
    Mask boxes = 0;  // before the push
    int box = 0;
    int direction = 0;
    std::uint32_t moves = 0;
};

// What the expansions on one thread keep apart from the other threads': a
// lower bound of its own (Prepare() leaves state in it), the children made,
// the best completion, the next bound and the positions expanded.
struct Worker {
    Lower_bound* lower_bound = nullptr;
    // The dead test of the search without a bound where boxes are frozen,
    // and whether it takes the place of the matching for the position expanded.
    std::unique_ptr<Frozen_goals> frozen_goals;
    bool frozen_walls = false;
    std::vector<Pending> pending;
    Finish finish;
    int next_bound = Lower_bound::No_way;
    std::uint64_t expanded = 0;
    Cut_flows flows;  // of the position expanded, for the steps bound
};

// Groups a thread takes at a time from a slice: a thread the system runs
// late, or whose groups cost more, holds up the others little.
constexpr std::size_t Chunk_groups = 64;

// The children of a chunk of groups and its best completion.
struct Chunk {
    std::vector<Pending> pending;
    Finish finish;
};

// Groups a layer expanded on several threads shares out among them at a
// time. The size of the search is weighed at the same groups on any number
// of threads, at the start of each slice, so that the search is the same.
constexpr std::size_t Slice_groups = 8192;

}  // namespace

int Pushes_parity(const Puzzle& puzzle) {
    if (Count(puzzle.boxes) != Count(puzzle.goals)) return -1;
    Mask odd = 0;
    for (int s = 0; s < 64; ++s)
        if ((Column_of(s) + Row_of(s)) % 2 != 0) odd |= Bit(s);
    return (Count(puzzle.boxes & odd) + Count(puzzle.goals & odd)) % 2;
}

int Round_to_parity(int pushes, int parity) {
    return parity < 0 || pushes % 2 == parity ? pushes : pushes + 1;
}

// Breadth-first by pushes, one layer of equal pushes at a time. Every node of
// a layer is reached from the layer before, so once a layer is generated its
// move counts are final, and the first layer holding a completing push gives
// the optimum. The nodes of a layer that share a region are expanded together
// by one walk from all their squares at once, square sets a step at a time.
// A region already reached in an earlier layer is skipped: it was reached
// with fewer pushes. Nodes keep no parent: the solution is traced back at the
// end by looking up, in the layer before, a node whose walk gives the moves.
//
// A child whose pushes plus the lower bound exceed `bound` is dropped. Every
// position of an optimal solution with no more pushes than the bound passes,
// so the first completion within the bound is still the optimum in pushes and
// then moves; without one, the bound was too low (Bounded), unless nothing
// was dropped (Exhausted: there is no solution).
class Layer_search::Impl {
  public:
    Impl(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns, Budget& budget,
         const Search_plan& plan, int bound, std::uint32_t most_moves, std::size_t beam,
         std::uint64_t most_made, std::uint64_t most_wide)
        : puzzle_(puzzle),
          spare_(Count(puzzle.boxes) - Count(puzzle.goals)),
          corrals_(Has_open_block(puzzle.floor)),
          parity_(Pushes_parity(puzzle)),
          children_(std::size_t{4} * static_cast<std::size_t>(Count(puzzle.boxes))),
          lower_bound_(lower_bound),
          patterns_(patterns),
          budget_(budget),
          bound_(bound),
          bounded_(bound < No_bound),
          most_moves_(most_moves),
          beam_(beam),
          most_made_(most_made),
          most_wide_(most_wide),
          threads_(std::max(1, plan.threads)),
          parallel_from_(plan.parallel_from),
          free_threads_(plan.free_threads),
          workers_(1) {
        workers_[0].lower_bound = &lower_bound_;
        workers_[0].frozen_goals = std::make_unique<Frozen_goals>(puzzle);
        workers_[0].pending.reserve(children_);
        settling_.reserve(children_);
    }

    Outcome Run() {
        if (!Make_room(1)) return Outcome::Stopped;
        const Mask start_region = Flood(puzzle_.floor & ~puzzle_.boxes, puzzle_.player);
        std::vector<Pending> start{{Key_of(puzzle_.boxes, puzzle_.player), 0, 0,
                                    static_cast<std::uint8_t>(Lowest(start_region))}};
        Settle(start, 0);

        std::size_t begin = 0, end = 1;
        for (int pushes = 0; begin < end; ++pushes) {
            layer_begin_.push_back(static_cast<std::uint32_t>(begin));
            if (!Count_for_patterns(begin, end)) return Outcome::Stopped;
            if (!Group(begin, end)) return Outcome::Stopped;
            layer_expanded_ = expanded_;
            for (Worker& w : workers_) w.frozen_goals->Tell_expanded(layer_expanded_);
            next_layer_ = static_cast<std::uint32_t>(end);
            groups_made_ = 0;
            const std::uint64_t made_before = made_;
            Borrowed helpers(
                threads_ > 1 && group_start_.size() > parallel_from_ ? Helpers_wanted() : 0,
                free_threads_);
            bool parallel = helpers.count > 0;
            for (std::size_t a = 0; a < members_.size();) {
                // A slice is worth a look at the clock.
                if (!(parallel ? budget_.Go_on_now() : budget_.Go_on())) return Outcome::Stopped;
                if (members_[a].group % Slice_groups == 0) {
                    // Weighed with the children of every group before
                    // counted, a group at a time as in slices.
                    if (!Make_room(children_)) return Outcome::Stopped;
                    Settle(settling_, pushes + 1);
                    if (Too_big(made_before)) return Outcome::Too_big;
                }
                // Threads lent by a file's solve must not cost its level the
                // memory it would have on its own thread: without room for
                // them the rest of the layer is expanded here.
                if (parallel && free_threads_ != nullptr &&
                    !budget_.Could_hold(Bytes() + Slice_bytes(a, helpers.count))) {
                    helpers.Hand_back();
                    parallel = false;
                }
                if (!(parallel ? Expand_slice(a, pushes, helpers.count) : Expand_one(a, pushes)))
                    return Outcome::Stopped;
            }
            // Nor keep it from the layers after, which may have none lent.
            if (parallel && free_threads_ != nullptr) std::vector<Chunk>().swap(chunks_);
            if (!Make_room(children_)) return Outcome::Stopped;
            Settle(settling_, pushes + 1);
            if (finish_.found) return Outcome::Solved;
            if (beam_ != 0 && nodes_.size() - end > beam_ && !Cut_to_beam(end, pushes + 1))
                return Outcome::Stopped;
            const std::size_t kept = Compact(begin, end);
            const std::size_t made = nodes_.size() - end;
            std::copy(Node_at(end), nodes_.end(), Node_at(kept));
            nodes_.resize(kept + made);
            begin = kept;
            end = kept + made;
        }
        return next_bound_ == No_next_bound ? Outcome::Exhausted : Outcome::Bounded;
    }

    // The walk to each push and the push, from the start to the completing push.
    Solution Rebuild() {
        layer_begin_.push_back(next_layer_);
        std::vector<std::string> parts;
        // The push of the box on `box` in direction d from `boxes`, by a node
        // of `layer` from which it takes `moves` in all.
        Mask boxes = finish_.boxes;
        int box = finish_.box, d = finish_.direction;
        std::uint32_t moves = finish_.moves;
        for (int layer = static_cast<int>(layer_begin_.size()) - 2; layer >= 0; --layer) {
            const std::uint32_t i = Parent(boxes, box - Offset[d], moves - 1, layer);
            const Node& before = nodes_[i];
            walks_.From(puzzle_, boxes, Square_of_key(before.key));
            parts.push_back(walks_.Path_to(box - Offset[d]) + Push_letter[d]);
            if (layer == 0) break;
            // The push that led to `before`, and the boxes it was made from.
            d = before.direction;
            box = Square_of_key(before.key);
            boxes = Boxes_of(before.key) ^ Bit(box + Offset[d]) ^ Bit(box);
            moves = before.moves;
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
    // The nodes from index `i` on, as an iterator.
    std::vector<Node>::iterator Node_at(std::size_t i) {
        return nodes_.begin() + static_cast<std::ptrdiff_t>(i);
    }

    static constexpr int No_next_bound = Lower_bound::No_way;

    // Whether the search has made more nodes than it may, in all or in the
    // layer it is making, begun with `made_before` made.
    bool Too_big(std::uint64_t made_before) const {
        return (most_made_ != 0 && made_ >= most_made_) ||
               (most_wide_ != 0 && made_ - made_before >= most_wide_);
    }

    // Tells the dead patterns of the positions expanded since the last
    // layer; they are made once the solve has expanded enough. Then the
    // layer from `begin` to `end` (the last nodes) loses its dead nodes:
    // its children are tested only for groups with the box pushed, and
    // would keep a dead group of the others for good.
    bool Count_for_patterns(std::size_t begin, std::size_t& end) {
        if (patterns_.Made()) return true;
        patterns_.Add_expanded(expanded_ - counted_);
        counted_ = expanded_;
        if (!patterns_.Made()) return true;
        const auto dead = [this](const Node& n) {
            return patterns_.Dead(Boxes_of(n.key), Square_of_key(n.key));
        };
        end = static_cast<std::size_t>(std::remove_if(Node_at(begin), Node_at(end), dead) -
                                       nodes_.begin());
        nodes_.resize(end);
        return budget_.May_hold(Bytes());
    }

    // Room for `more` nodes in the node store and its table, if the budget allows.
    bool Make_room(std::size_t more) {
        const std::size_t extra = Bytes_to_grow(nodes_, more) + regions_.Bytes_to_grow(more);
        if (extra == 0) return true;
        if (!budget_.May_hold(Bytes() + extra)) return false;
        Grow(nodes_, more);
        regions_.Grow(more);
        return budget_.May_hold(Bytes());
    }

    std::size_t Bytes() const {
        return nodes_.capacity() * sizeof(Node) + regions_.Bytes() +
               members_.capacity() * sizeof(Member) +
               group_start_.capacity() * sizeof(std::uint32_t) + lower_bound_.Bytes() +
               patterns_.Bytes() + Worker_bytes();
    }

    std::size_t Worker_bytes() const {
        std::size_t bytes = settling_.capacity() * sizeof(Pending) +
                            ranked_.capacity() * sizeof(ranked_[0]) +
                            kept_.capacity() * sizeof(Node);
        for (const Worker& w : workers_)
            bytes += w.pending.capacity() * sizeof(Pending) + w.frozen_goals->Bytes();
        for (const Lower_bound& copy : copies_) bytes += copy.Bytes();
        for (const Chunk& c : chunks_) bytes += c.pending.capacity() * sizeof(Pending);
        return bytes;
    }

    // Sorts the layer's nodes into their groups, each group by moves.
    // Groups in the order they were made, which keeps those made by one
    // expansion, whose boxes differ little, side by side. The groups are
    // numbered densely: counted into place, then each group, a handful of
    // members, sorted by moves.
    bool Group(std::size_t begin, std::size_t end) {
        const std::uint32_t groups = groups_made_;
        const std::size_t extra =
            Bytes_to_grow(members_, end - begin) + Bytes_to_grow(group_start_, groups + 1);
        if (extra != 0 && !budget_.May_hold(Bytes() + extra)) return false;
        members_.clear();
        Grow(members_, end - begin);
        group_start_.assign(groups + 1, 0);
        for (std::size_t i = begin; i < end; ++i) ++group_start_[nodes_[i].group + 1];
        for (std::uint32_t g = 0; g < groups; ++g) group_start_[g + 1] += group_start_[g];
        members_.resize(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            const Node& n = nodes_[i];
            members_[group_start_[n.group]++] = {n.group, n.moves, static_cast<std::uint32_t>(i),
                                                 static_cast<std::uint32_t>(Square_of_key(n.key))};
        }
        // Each group's end is where its start was counted: no group is looked for.
        for (std::uint32_t g = 0; g < groups; ++g) {
            const std::size_t a = Group_begin(g), b = group_start_[g];
            for (std::size_t i = a + 1; i < b; ++i)
                for (std::size_t j = i; j > a && members_[j].moves < members_[j - 1].moves; --j)
                    std::swap(members_[j], members_[j - 1]);
        }
        return budget_.May_hold(Bytes());
    }

    // A node of `layer` with these boxes whose moves plus the walk from its
    // square to `square` come to `moves`: the one a push from `square` came from.
    std::uint32_t Parent(Mask boxes, int square, std::uint32_t moves, int layer) {
        walks_.From(puzzle_, boxes, square);
        for (std::uint32_t i = layer_begin_[layer]; i < layer_begin_[layer + 1]; ++i) {
            const Node& n = nodes_[i];
            if (Boxes_of(n.key) != boxes) continue;
            const int walk = walks_.moves[Square_of_key(n.key)];
            if (walk >= 0 && n.moves + static_cast<std::uint32_t>(walk) == moves) return i;
        }
        // Every node was made by such a push: a miss is a fault of the search.
        throw std::logic_error("solver: no node of the layer before leads to the push");
    }

    // Keeps of the layer's nodes those that may lie on the solution; returns
    // the end of what is kept.
    std::size_t Compact(std::size_t begin, std::size_t end) {
        const auto kept =
            std::remove_if(Node_at(begin), Node_at(end), [](const Node& n) { return n.dropped; });
        return static_cast<std::size_t>(kept - nodes_.begin());
    }

    // The end of the group of members that begins at `first` (Group() left
    // each group's end where its start was counted).
    std::size_t Group_end(std::size_t first) const { return group_start_[members_[first].group]; }
    std::size_t Group_begin(std::uint32_t group) const {
        return group == 0 ? 0 : group_start_[group - 1];
    }

    // Expands the group at `first` and moves it past; the children of the
    // group before go into the table meanwhile, so that the memory had this
    // group's walk to bring in their slots.
    bool Expand_one(std::size_t& first, int pushes) {
        if (!Make_room(children_)) return false;
        const std::size_t last = Group_end(first);
        Worker& w = workers_[0];
        Expand(first, last, pushes, w);
        Settle(settling_, pushes + 1);
        settling_.swap(w.pending);
        Collect(w);
        first = last;
        return true;
    }

    // Expands a slice of groups from `first` on every thread, a chunk of
    // groups at a time, each thread taking the next chunk as it is done, and
    // moves past them; their children go into the table in the order of the
    // groups, as from one thread. (A layer is expanded all in slices or all
    // a group at a time: no group before waits.)
    bool Expand_slice(std::size_t& first, int pushes, int helpers) {
        if (!Start_threads(helpers)) return false;
        const int working = std::min(pool_->Size(), helpers + 1);
        const std::uint32_t group = members_[first].group;
        const std::size_t groups = std::min(group_start_.size() - 1 - group, Slice_groups);
        const std::size_t count = (groups + Chunk_groups - 1) / Chunk_groups;
        std::vector<std::size_t> from(count + 1, first);
        for (std::size_t c = 1; c <= count; ++c)
            from[c] =
                Group_begin(static_cast<std::uint32_t>(group + std::min(groups, c * Chunk_groups)));
        if (!Make_chunks(count)) return false;
        std::atomic<std::size_t> next{0};
        const auto expand_chunks = [&](int t) {
            Worker& w = workers_[t];
            for (std::size_t c; (c = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
                w.pending.swap(chunks_[c].pending);
                for (std::size_t a = from[c]; a < from[c + 1];) {
                    const std::size_t b = Group_end(a);
                    Expand(a, b, pushes, w);
                    a = b;
                }
                w.pending.swap(chunks_[c].pending);
                chunks_[c].finish = w.finish;
                w.finish.found = false;
            }
        };
        pool_->Run(expand_chunks, working);
        // Room for the children made, now that they are counted.
        std::size_t made = 0;
        for (std::size_t c = 0; c < count; ++c) made += chunks_[c].pending.size();
        if (!Make_room(made)) return false;
        for (std::size_t c = 0; c < count; ++c) {
            Settle(chunks_[c].pending, pushes + 1);
            Take_finish(chunks_[c].finish);
        }
        for (Worker& w : workers_) Collect(w);
        first = from.back();
        return true;
    }

    // Lists for the children of `count` chunks, each as long as its
    // groups can make, if the budget allows.
    bool Make_chunks(std::size_t count) {
        if (chunks_.size() < count) chunks_.resize(count);
        std::size_t extra = 0;
        for (std::size_t c = 0; c < count; ++c)
            extra += Bytes_to_grow(chunks_[c].pending, Chunk_groups * children_);
        if (extra != 0 && !budget_.May_hold(Bytes() + extra)) return false;
        for (std::size_t c = 0; c < count; ++c) Grow(chunks_[c].pending, Chunk_groups * children_);
        return true;
    }

    // The threads, once a layer is large, as many as the system starts; of
    // them, `helpers` with the caller's, each with a lower bound of its own,
    // copied from the caller's between slices, when it is not in use.
    bool Start_threads(int helpers) {
        if (!pool_) pool_ = std::make_unique<Thread_pool>(threads_);
        const std::size_t working = static_cast<std::size_t>(std::min(pool_->Size(), helpers + 1));
        if (workers_.size() >= working) return true;
        const std::size_t more = working - workers_.size();
        if (!budget_.May_hold(Bytes() + more * lower_bound_.Bytes())) return false;
        copies_.reserve(static_cast<std::size_t>(pool_->Size() - 1));  // no copy moves
        while (workers_.size() < working) {
            copies_.push_back(lower_bound_);
            Worker& w = workers_.emplace_back();
            w.lower_bound = &copies_.back();
            w.frozen_goals = std::make_unique<Frozen_goals>(puzzle_);
            w.frozen_goals->Tell_expanded(layer_expanded_);
        }
        return budget_.May_hold(Bytes());
    }

    // The threads besides its own a large layer may expand on: all the plan
    // gives, or those of them a whole file's solve has free now.
    int Helpers_wanted() const {
        const int wanted = threads_ - 1;
        if (free_threads_ == nullptr) return wanted;
        int free = free_threads_->load();
        while (free > 0 &&
               !free_threads_->compare_exchange_weak(free, free - std::min(free, wanted)))
            ;
        return std::min(free, wanted);
    }

    // Threads a layer borrowed from a whole file's solve, handed back at its
    // end, however it ends.
    struct Borrowed {
        Borrowed(int helpers, std::atomic<int>* pool) : count(helpers), from(pool) {}
        ~Borrowed() { Hand_back(); }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        void Hand_back() {
            if (from != nullptr && count > 0) from->fetch_add(count);
            count = 0;
        }
        int count;
        std::atomic<int>* const from;
    };

    // What expanding the slice of groups from `first` on `helpers` threads
    // besides this one may add to what the search holds: their lower
    // bounds, the lists of the slice's children, and room for as many
    // children as its groups can make.
    std::size_t Slice_bytes(std::size_t first, int helpers) const {
        const std::size_t workers = static_cast<std::size_t>(helpers) + 1;
        std::size_t bytes =
            workers > workers_.size() ? (workers - workers_.size()) * lower_bound_.Bytes() : 0;
        const std::size_t groups =
            std::min<std::size_t>(group_start_.size() - 1 - members_[first].group, Slice_groups);
        bytes +=
            Bytes_to_grow(nodes_, groups * children_) + regions_.Bytes_to_grow(groups * children_);
        const std::size_t count = (groups + Chunk_groups - 1) / Chunk_groups;
        for (std::size_t c = 0; c < count; ++c)
            bytes += c < chunks_.size()
                         ? Bytes_to_grow(chunks_[c].pending, Chunk_groups * children_)
                         : Chunk_groups * children_ * sizeof(Pending);
        return bytes;
    }

    // A completion found, which is the search's where it has fewer moves:
    // the first of equals in the order of the groups stays.
    void Take_finish(Finish& found) {
        if (found.found && (!finish_.found || found.moves < finish_.moves)) finish_ = found;
        found.found = false;
    }

    // A thread's best completion, next bound and count taken into the
    // search's; its best completion is the search's where it has fewer
    // moves, which keeps the first of equals in the order of the groups.
    void Collect(Worker& w) {
        Take_finish(w.finish);
        next_bound_ = std::min(next_bound_, w.next_bound);
        expanded_ += w.expanded;
        w.expanded = 0;
    }

    void Expand(std::size_t first, std::size_t last, int pushes, Worker& w) {
        const Mask boxes = Boxes_of(nodes_[members_[first].node].key);
        const Mask free = puzzle_.floor & ~boxes;
        Mask push_from[Direction_count];
        const Mask pushes_any = Pushes_worth_offering(boxes, free, push_from);
        if (bounded_) {
            w.lower_bound->Prepare(boxes);
        } else {
            w.frozen_walls = w.frozen_goals->Prepare(boxes);
            if (!w.frozen_walls) w.lower_bound->Prepare_matching(boxes);
        }
        ++w.expanded;
        if (corrals_ && Corral_lost(puzzle_, boxes,
                                    Flood(free, static_cast<int>(members_[first].square)), spare_))
            return;
        if (most_moves_ != Any_moves && spare_ == 0) w.flows = Cut_flows_of(boxes, puzzle_.goals);

        const int left = bound_ - (pushes + 1);
        const std::size_t made_before = w.pending.size();
        const std::uint32_t last_walk = Last_walk(left);
        Mask reached = 0, front = 0;
        std::size_t next = first;
        for (std::uint32_t walked = members_[first].moves; front != 0 || next < last; ++walked) {
            if (front == 0) walked = std::max(walked, members_[next].moves);
            if (walked > last_walk) {
                // No push from farther passes; the children's regions grow
                // from the whole region.
                if (reached != 0) reached = Flood(free, Lowest(reached));
                break;
            }
            for (; next < last && members_[next].moves == walked; ++next) {
                const Mask square = Bit(static_cast<int>(members_[next].square));
                if (reached & square)  // walked to as cheaply from another
                    nodes_[members_[next].node].dropped = true;
                else
                    front |= square;
            }
            reached |= front;
            if (front & pushes_any)
                for (int d = 0; d < Direction_count; ++d)
                    for (Mask at = front & push_from[d]; at != 0; at &= at - 1)
                        Offer(boxes, Lowest(at) + Offset[d], d, walked + 1, pushes, left, w);
            front = Beside(front) & free & ~reached;
        }
        for (std::size_t i = made_before; i < w.pending.size(); ++i) {
            Pending& p = w.pending[i];
            const int from = Square_of_key(p.key), to = from + Offset[p.direction];
            const Mask child_free = free ^ Bit(from) ^ Bit(to);
            p.region =
                static_cast<std::uint8_t>(Lowest(Region_after_push(child_free, reached, from, to)));
            regions_.Prefetch(Region_key(p));
        }
    }

    // Where the player stands to push a box in each direction, and all of
    // those squares (most squares of a walk push nothing). With no box
    // spare, a box pushed onto a dead square is lost: such pushes are left out.
    Mask Pushes_worth_offering(Mask boxes, Mask free, Mask push_from[Direction_count]) const {
        const Mask onto = spare_ == 0 ? free & puzzle_.live : free;
        Mask any = 0;
        for (int d = 0; d < Direction_count; ++d) {
            push_from[d] = free & Shifted(boxes & Shifted(onto, Offset[d]), Offset[d]);
            any |= push_from[d];
        }
        return any;
    }

    // A push of the box on `box` in direction d, `moves` in all: completion,
    // or a child checked by the quick tests and queued for the table.
    void Offer(Mask boxes, int box, int d, std::uint32_t moves, int pushes, int left, Worker& w) {
        const int to = box + Offset[d];
        const Mask child = boxes ^ Bit(box) ^ Bit(to);
        // Every push still to come is a move too (and the steps between
        // them, asked below, after the completion).
        const int still = bound_ - (pushes + 1);
        if (most_moves_ != Any_moves && moves + still > most_moves_) return;
        if ((puzzle_.goals & ~child) == 0) {
            // Beyond the bound a shorter solution may have been dropped.
            if (pushes + 1 > bound_)
                Drop(pushes + 1, w);
            else if (!w.finish.found || moves < w.finish.moves)
                w.finish = {true, boxes, box, d, moves};
            return;
        }
        // Before the lower bound of pushes, which costs more and drops fewer.
        if (most_moves_ != Any_moves && still > 0 &&
            !Steps_within(child, box, d, still, most_moves_ - (moves + still), w))
            return;
        // The quick bound, raised to the solutions' parity where it misses it.
        const int lower =
            bounded_
                ? Round_to_parity(pushes + 1 + w.lower_bound->Lower_after(box, to, d), parity_) -
                      (pushes + 1)
                : 0;
        if (lower > left) {
            if (Next_bound_wanted() && pushes + 1 + lower < w.next_bound)
                Drop_beyond(child, box, to, d, pushes + 1, w);
            return;
        }
        // The tables, once made, see most of what the frozen boxes show, and more.
        if (patterns_.Dead_with(child, to, box)) return;
        if (Is_deadlocked(puzzle_, child, to, spare_)) return;
        if (!bounded_ && !w.frozen_goals->Matchable_if_frozen(child, to)) return;
        if (!Within_bound(box, to, d, left, w)) return;
        const Key key = Key_of(child, box);
        w.pending.push_back({key, moves, static_cast<std::uint8_t>(d), 0});
    }

    // The longest walk before a push, with `left` pushes after it, that may
    // still give fewer moves than the search asks for.
    std::uint32_t Last_walk(int left) const {
        if (most_moves_ == Any_moves) return Any_moves;
        const std::uint32_t still = static_cast<std::uint32_t>(left) + 1;  // the push too
        return most_moves_ >= still ? most_moves_ - still : 0;
    }

    // Whether a player on `square`, who pushed from there in direction d,
    // may make `pushes` more pushes with no more than `steps` steps: where
    // every box must end on a goal, the steps across the cuts between
    // columns and rows (cut_bound.h), and the walk to a square it can push
    // from. `pushes` are exactly those to come: the search for fewer moves
    // keeps to the bound, the least pushes there are.
    bool Steps_within(Mask boxes, int square, int d, int pushes, std::uint32_t steps,
                      const Worker& w) const {
        if (spare_ == 0) {
            const int across = Steps_across_cuts(After_push(w.flows, square, d), square, pushes);
            if (across < 0 || static_cast<std::uint32_t>(across) > steps) return false;
        }
        return Walk_to_push_within(boxes, square, steps);
    }

    // Whether a player on `square` reaches, within `steps` steps, a square
    // from which it can push one of the boxes.
    bool Walk_to_push_within(Mask boxes, int square, std::uint32_t steps) const {
        const Mask free = puzzle_.floor & ~boxes;
        Mask push_from = 0;
        for (int d = 0; d < Direction_count; ++d) push_from |= Push_squares(free, boxes, Offset[d]);
        Mask reached = Bit(square), front = reached;
        for (std::uint32_t walked = 0;; ++walked) {
            if (front & push_from) return true;
            if (walked == steps || front == 0) return false;
            front = Beside(front) & free & ~reached;
            reached |= front;
        }
    }

    // The queued children of layer `layer` into the node store, each in the
    // group of its region; a child whose region an earlier layer reached is
    // dropped, as it was reached with fewer pushes.
    void Settle(std::vector<Pending>& pending, int layer) {
        constexpr std::size_t Ahead = 8;  // slots asked for ahead of their turn
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (i + Ahead < pending.size()) regions_.Prefetch(Region_key(pending[i + Ahead]));
            const Pending& p = pending[i];
            const Key region = Region_key(p);
            const std::size_t slot = regions_.Find(region);
            if (!regions_.Holds(slot)) {
                regions_.Insert(slot, region, {groups_made_++, static_cast<std::uint16_t>(layer)});
            } else if (Region_entry& e = regions_.value(slot); e.layer == Unreached) {
                e = {groups_made_++, static_cast<std::uint16_t>(layer)};
            } else if (e.layer < layer) {
                continue;
            }
            nodes_.push_back(
                {p.key, p.moves, regions_.value(slot).group, p.direction, p.region, false});
            ++made_;
        }
        pending.clear();
    }

    static Key Region_key(const Pending& p) { return Key_of(Boxes_of(p.key), p.region); }
    static Key Region_key(const Node& n) { return Key_of(Boxes_of(n.key), n.region); }

    // Cuts the layer from `first` on to the beam's nodes likeliest to lie on
    // a solution of few moves: by their moves and, where every box must end
    // on a goal, the steps the cuts ask for after them (cut_bound.h), a guess
    // that sees the walks still to come. The nodes kept are grouped anew; the
    // regions of those cut away count as not reached.
    bool Cut_to_beam(std::size_t first, int layer) {
        const std::size_t made = nodes_.size() - first;
        ranked_.clear();
        kept_.clear();
        const std::size_t extra = Bytes_to_grow(ranked_, made) + Bytes_to_grow(kept_, beam_);
        if (extra != 0 && !budget_.May_hold(Bytes() + extra)) return false;
        Grow(ranked_, made);
        Grow(kept_, beam_);
        for (std::size_t i = first; i < nodes_.size(); ++i) {
            const Node& n = nodes_[i];
            std::uint32_t guess = n.moves;
            if (spare_ == 0) {
                const int steps = Steps_across_cuts(Cut_flows_of(Boxes_of(n.key), puzzle_.goals),
                                                    Square_of_key(n.key), bound_ - layer);
                guess += static_cast<std::uint32_t>(steps < 0 ? Lower_bound::No_way : steps);
            }
            ranked_.push_back({guess, static_cast<std::uint32_t>(i)});
            regions_.value(regions_.Find(Region_key(n))).layer = Unreached;
        }
        std::nth_element(ranked_.begin(), ranked_.begin() + static_cast<std::ptrdiff_t>(beam_),
                         ranked_.end());
        for (std::size_t i = 0; i < beam_; ++i) kept_.push_back(nodes_[ranked_[i].second]);
        nodes_.resize(first);
        nodes_.insert(nodes_.end(), kept_.begin(), kept_.end());
        groups_made_ = 0;
        for (std::size_t i = first; i < nodes_.size(); ++i) {
            Region_entry& e = regions_.value(regions_.Find(Region_key(nodes_[i])));
            if (e.layer == Unreached) e = {groups_made_++, static_cast<std::uint16_t>(layer)};
            nodes_[i].group = e.group;
        }
        return budget_.May_hold(Bytes());
    }

    // Whether the boxes with the one on `from` moved to `to` may need no more
    // than `left` pushes; a dead position may not. The quick bounds mostly decide.
    // (The lower one has been asked already.)
    bool Within_bound(int from, int to, int d, int left, Worker& w) {
        Lower_bound& lower_bound = *w.lower_bound;
        if (!bounded_)
            return w.frozen_walls ? w.frozen_goals->Matchable_after(from, to)
                                  : lower_bound.Matchable_after(from, to);
        if (lower_bound.Upper_after(from, to, d) <= left) return true;
        // Beyond `left` the bound is worth working out only where it may
        // lower the next bound.
        const int done = bound_ - left;
        const int limit = Next_bound_wanted() ? std::max(left, w.next_bound - done - 1) : left;
        const int exact = lower_bound.Exact_after(from, to, d, limit);
        if (exact == Lower_bound::No_way) return false;
        if (exact > left && exact <= limit) Drop(done + exact, w);
        return exact <= left;
    }

    static void Drop(int pushes_needed, Worker& w) {
        w.next_bound = std::min(w.next_bound, pushes_needed);
    }

    // A search for fewer moves within the bound, or a narrow one, ends the
    // solve or hands on a ceiling of moves, never a bound.
    bool Next_bound_wanted() const { return most_moves_ == Any_moves && beam_ == 0; }

    // A child beyond the bound by its quick lower bound, which may be low by
    // far and is low for dead positions too: the next bound from the exact
    // one, so that a dead child raises no bound (with none raised the search
    // proves there is no solution) and no bound comes that admits nothing new.
    void Drop_beyond(Mask child, int from, int to, int d, int pushes, Worker& w) {
        if (Is_deadlocked(puzzle_, child, to, spare_) || patterns_.Dead_with(child, to, from))
            return;
        const int exact = w.lower_bound->Exact_after(from, to, d, w.next_bound - pushes - 1);
        if (exact < w.next_bound - pushes) Drop(pushes + exact, w);
    }

    const Puzzle& puzzle_;
    const int spare_;
    // Corrals are read for dead positions in open rooms, where they save
    // more than they cost.
    const bool corrals_;
    const int parity_;            // of every solution's pushes, -1 when unknown
    const std::size_t children_;  // the most children one expansion can make
    Lower_bound& lower_bound_;
    // Shared by the solve's searches; made between layers, read by every thread.
    Dead_patterns& patterns_;
    std::uint64_t counted_ = 0;  // positions expanded that the patterns were told of
    Budget& budget_;
    const int bound_;
    const bool bounded_;  // false: only dead positions are dropped
    const std::uint32_t most_moves_;
    const std::size_t beam_;
    const std::uint64_t most_made_;
    const std::uint64_t most_wide_;
    std::uint64_t made_ = 0;          // nodes made in all
    int next_bound_ = No_next_bound;  // the least pushes plus bound of a dropped child
    std::vector<Node> nodes_;
    Key_table<Region_entry> regions_;  // (boxes, lowest square of region)
    std::uint32_t groups_made_ = 0;    // in the layer being generated
    std::vector<Member> members_;
    std::vector<std::uint32_t> group_start_;  // where each group's members go
    std::vector<std::uint32_t> layer_begin_;  // the first node of each layer
    Walks walks_;
    const int threads_;
    const std::size_t parallel_from_;       // groups of a layer that go to the threads
    std::atomic<int>* const free_threads_;  // a whole file's, to borrow from
    std::vector<Worker> workers_;           // the first on this thread, with lower_bound_
    std::vector<Lower_bound> copies_;       // the other workers' lower bounds
    std::unique_ptr<Thread_pool> pool_;
    std::vector<Pending> settling_;  // the children of the group expanded before
    std::vector<Chunk> chunks_;      // of the slice expanded on the threads, in order
    // The narrow search's guesses at a layer's nodes, and the nodes it keeps.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranked_;
    std::vector<Node> kept_;
    Finish finish_;
    std::uint64_t expanded_ = 0;
    std::uint64_t layer_expanded_ = 0;  // when the layer being expanded began
    std::uint32_t next_layer_ = 0;      // the first node of the layer being generated
};

Layer_search::Layer_search(const Puzzle& puzzle, Lower_bound& lower_bound, Dead_patterns& patterns,
                           Budget& budget, const Search_plan& plan, int bound,
                           std::uint32_t most_moves, std::size_t beam, std::uint64_t most_made,
                           std::uint64_t most_wide)
    : impl_(std::make_unique<Impl>(puzzle, lower_bound, patterns, budget, plan, bound, most_moves,
                                   beam, most_made, most_wide)) {}

Layer_search::~Layer_search() = default;

Layer_search::Outcome Layer_search::Run() {
    return impl_->Run();
}

Solution Layer_search::Rebuild() {
    return impl_->Rebuild();
}

std::uint64_t Layer_search::Expanded() const {
    return impl_->Expanded();
}

int Layer_search::Next_bound() const {
    return impl_->Next_bound();
}

}  // namespace tuko::solver
