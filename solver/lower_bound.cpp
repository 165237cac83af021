#include "solver/lower_bound.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/position_tables.h"

namespace tuko::solver {

namespace {

constexpr std::size_t Remembered_slots = 1 << 15;

}  // namespace

namespace {

// For a box on each square, the player's areas around it: sides[s][d] names
// the area of the square beside s in direction d (the lowest direction that
// reaches it), -1 where that square is wall.
using Side_areas = std::array<std::array<int, Direction_count>, Square_count>;

Side_areas Areas_around(const Puzzle& puzzle) {
    Side_areas sides;
    for (auto& s : sides) s.fill(-1);
    for (Mask rest = puzzle.floor; rest != 0; rest &= rest - 1) {
        const int box = Lowest(rest);
        const Mask free = puzzle.floor & ~Bit(box);
        Mask area[Direction_count] = {};
        for (int d = 0; d < Direction_count; ++d) {
            const int beside = box + Offset[d];
            if (!Has(free, beside)) continue;
            sides[box][d] = d;
            for (int e = 0; e < d; ++e)
                if (Has(area[e], beside)) {
                    sides[box][d] = sides[box][e];
                    break;
                }
            if (sides[box][d] == d) area[d] = Flood(free, beside);
        }
    }
    return sides;
}

}  // namespace

Lower_bound::Lower_bound(const Puzzle& puzzle) {
    for (Mask g = puzzle.goals; g != 0; g &= g - 1) goal_squares_.push_back(Lowest(g));
    goal_count_ = static_cast<int>(goal_squares_.size());
    const Side_areas sides = Areas_around(puzzle);
    side_distance_.assign(static_cast<std::size_t>(goal_count_) * Square_count * Direction_count,
                          No_way);
    distance_.assign(static_cast<std::size_t>(goal_count_) * Square_count, No_way);
    int queue[Square_count * Direction_count];
    for (int g = 0; g < goal_count_; ++g) {
        int* d = &side_distance_[static_cast<std::size_t>(g) * Square_count * Direction_count];
        // A box on `box` with the player in the area of side `side`: every
        // side of that area gets the same pulls.
        int head = 0, tail = 0;
        const auto reach = [&](int box, int side, int pulls) {
            for (int e = 0; e < Direction_count; ++e)
                if (sides[box][e] == sides[box][side] && d[box * Direction_count + e] == No_way) {
                    d[box * Direction_count + e] = pulls;
                    queue[tail++] = box * Direction_count + e;
                }
        };
        for (int side = 0; side < Direction_count; ++side)
            if (sides[goal_squares_[g]][side] >= 0) reach(goal_squares_[g], side, 0);
        // Pulls from the goal: the player beside the box, in its area, steps
        // away from it and the box follows. The sides of an area come
        // together, with the same pulls: the area is pulled from once, at
        // the side that names it.
        while (head < tail) {
            const int box = queue[head] / Direction_count, side = queue[head] % Direction_count;
            const int pulls = d[queue[head++]] + 1;
            if (sides[box][side] != side) continue;
            for (int o = 0; o < Direction_count; ++o) {
                if (sides[box][o] != sides[box][side]) continue;
                const int to = box + Offset[o], behind = to + Offset[o];
                if (behind < 0 || behind >= Square_count || !Has(puzzle.floor, behind)) continue;
                reach(to, o, pulls);
            }
        }
        int* least = &distance_[static_cast<std::size_t>(g) * Square_count];
        for (Mask rest = puzzle.floor; rest != 0; rest &= rest - 1)  // a box reaches no wall
            for (int side = 0, s = Lowest(rest); side < Direction_count; ++side)
                least[s] = std::min(least[s], d[s * Direction_count + side]);
        least[goal_squares_[g]] = 0;  // even where no player can stand beside it
        for (int square = 0; square < Square_count; ++square)
            if (least[square] != No_way) reaching_[square] |= std::uint64_t{1} << g;
    }
}

std::size_t Lower_bound::Bytes() const {
    return remembered_.capacity() * sizeof(Remembered) +
           (distance_.capacity() + side_distance_.capacity()) * sizeof(int);
}

int Lower_bound::Pushes(Mask boxes) {
    if (goal_count_ == 0) return 0;
    // The memory of answers is made when a second question comes: most
    // solves ask once, for the start.
    if (remembered_.empty()) {
        if (!asked_) {
            asked_ = true;
            return Assign(boxes, scratch_);
        }
        remembered_.resize(Remembered_slots);
    }
    Remembered& r = remembered_[Mix(boxes) & (Remembered_slots - 1)];
    if (r.boxes != boxes) r = {boxes, Assign(boxes, scratch_)};
    return r.pushes;
}

namespace {

// Kuhn's augmenting paths over box sets as bits: can[g] holds the boxes that
// can reach goal g, owner[b] the goal box b serves, -1 for none.
bool Augment(int goal, const std::uint64_t* can, int* owner, std::uint64_t& visited) {
    for (std::uint64_t rest = can[goal] & ~visited; rest != 0; rest &= rest - 1) {
        const int b = std::countr_zero(rest);
        visited |= std::uint64_t{1} << b;
        if (owner[b] < 0 || Augment(owner[b], can, owner, visited)) {
            owner[b] = goal;
            return true;
        }
    }
    return false;
}

}  // namespace

bool Lower_bound::Prepare_matching(Mask boxes) {
    Matching& a = matching_;
    // Mended from the position before when few boxes differ: the boxes that
    // moved take the places of those that left, and goals that lost their
    // box look for another.
    Mask gone = a.set & ~boxes, come = boxes & ~a.set;
    if (a.whole && Count(gone) <= 3 && Count(boxes) == a.boxes) {
        a.set = boxes;
        int freed[Most], count = 0;
        for (; gone != 0; gone &= gone - 1, come &= come - 1) {
            const int in = Lowest(come), b = a.index_of[Lowest(gone)];
            a.index_of[in] = b;
            const std::uint64_t bit = std::uint64_t{1} << b, reaches = reaching_[in];
            for (int g = 0; g < goal_count_; ++g)
                a.can[g] = (a.can[g] & ~bit) | (((reaches >> g) & 1) << b);
            if (a.owner[b] >= 0 && ((reaches >> a.owner[b]) & 1) == 0) {
                freed[count++] = a.owner[b];
                a.owner[b] = -1;
            }
        }
        for (int i = 0; i < count && a.whole; ++i) {
            std::uint64_t visited = 0;
            a.whole = Augment(freed[i], a.can, a.owner, visited);
        }
        if (a.whole) return true;
    }
    a.set = boxes;
    int squares[Most];
    a.boxes = 0;
    for (; boxes != 0 && a.boxes < Most; boxes &= boxes - 1) {
        squares[a.boxes] = Lowest(boxes);
        a.index_of[squares[a.boxes]] = a.boxes;
        ++a.boxes;
    }
    std::fill(a.owner, a.owner + a.boxes, -1);
    a.whole = a.boxes >= goal_count_;
    for (int g = 0; g < goal_count_ && a.whole; ++g) {
        a.can[g] = 0;
        for (int b = 0; b < a.boxes; ++b) a.can[g] |= ((reaching_[squares[b]] >> g) & 1) << b;
        std::uint64_t visited = 0;
        a.whole = Augment(g, a.can, a.owner, visited);
    }
    return a.whole;
}

bool Lower_bound::Matchable_after(int from, int to) const {
    const Matching& a = matching_;
    // A box that reaches no goal reaches none after a push either.
    if (!a.whole) return false;
    const int b = a.index_of[from];
    const int goal = a.owner[b];
    const std::uint64_t reaches = reaching_[to];
    if (goal < 0 || ((reaches >> goal) & 1) != 0) return true;
    // The box's goal must find another: the matching with the box's new reach.
    std::uint64_t can[Most];
    int owner[Most];
    std::copy(a.owner, a.owner + a.boxes, owner);
    owner[b] = -1;
    for (int g = 0; g < goal_count_; ++g)
        can[g] = (a.can[g] & ~(std::uint64_t{1} << b)) | (((reaches >> g) & 1) << b);
    std::uint64_t visited = 0;
    return Augment(goal, can, owner, visited);
}

int Lower_bound::Prepare(Mask boxes) {
    Assignment& a = prepared_;
    // With as many boxes as goals every box ends assigned, so the position
    // before can be mended: the boxes that moved take the columns of those
    // that left, their goals are assigned anew.
    const Mask gone = a.boxes & ~boxes, come = boxes & ~a.boxes;
    if (a.valid && a.columns == goal_count_ && Count(boxes) == goal_count_ && Count(gone) <= 3)
        return Mend(gone, come, a);
    return Assign(boxes, a);
}

int Lower_bound::Lower_after(int from, int to, int d) const {
    if (goal_count_ == 0) return 0;
    const Assignment& a = prepared_;
    const int side = Behind(d);
    int price = 0;
    for (int g = 1; g <= goal_count_; ++g)
        price = std::min(price, Side_distance(g - 1, to, side) - a.u[g]);
    return a.total - a.v[a.column_of[from]] + price;
}

int Lower_bound::Upper_after(int from, int to, int d) const {
    if (goal_count_ == 0) return 0;
    const Assignment& a = prepared_;
    const int goal = a.match[a.column_of[from]];
    if (goal == 0) return a.total;
    const int then = Side_distance(goal - 1, to, Behind(d));
    if (then >= No_way) return No_way;
    return a.total - Distance(goal - 1, from) + then;
}

int Lower_bound::Exact_after(int from, int to, int d, int limit) {
    Assignment& a = prepared_;
    if (goal_count_ == 0) return 0;
    if (!a.valid || a.columns != goal_count_) return Pushes((a.boxes & ~Bit(from)) | Bit(to));
    // Mended in place and put back: only one column and the prices change.
    const int n = goal_count_, b = a.column_of[from];
    int column[Most + 1], u[Most + 1], v[Most + 1], match[Most + 1];
    std::copy(a.u, a.u + n + 1, u);
    std::copy(a.v, a.v + n + 1, v);
    std::copy(a.match, a.match + n + 1, match);
    int price = Infinite;
    for (int g = 1; g <= n; ++g) {
        column[g] = a.cost[g][b];
        a.cost[g][b] = Side_distance(g - 1, to, Behind(d));
        price = std::min(price, a.cost[g][b] - a.u[g]);
    }
    a.v[b] = price;
    const int freed = a.match[b];
    a.match[b] = 0;
    // Every goal but the freed one keeps its box, so the path that gives it
    // one ends at this column: the total grows by the path's reduced cost
    // and the two prices at its ends, which bounds the path.
    int total = limit + 1;
    if (freed == 0) {
        total = Total(a);
    } else if (limit >= No_way || a.total >= No_way) {
        Place(freed, a);
        total = Total(a);
    } else {
        const int kept = a.total - column[freed];
        if (Place(freed, a, limit - (kept + a.u[freed] + a.v[b]))) total = Total(a);
    }
    for (int g = 1; g <= n; ++g) a.cost[g][b] = column[g];
    std::copy(u, u + n + 1, a.u);
    std::copy(v, v + n + 1, a.v);
    std::copy(match, match + n + 1, a.match);
    return total;
}

int Lower_bound::Assign(Mask boxes, Assignment& a) const {
    a.valid = false;
    a.boxes = boxes;
    int m = 0;
    for (; boxes != 0 && m < Most; boxes &= boxes - 1) {
        a.column_of[Lowest(boxes)] = m + 1;
        a.square_of[m + 1] = Lowest(boxes);
        ++m;
    }
    a.columns = m;
    const int n = goal_count_;
    a.total = No_way;
    if (n == 0) return a.total = 0;
    if (m < n) return No_way;

    // Goals are rows 1..n, boxes columns 1..m: the assignment with potentials,
    // one goal added at a time along a cheapest augmenting path.
    for (int g = 1; g <= n; ++g) {
        const int* d = &distance_[static_cast<std::size_t>(g - 1) * Square_count];
        bool any = false;
        for (int b = 1; b <= m; ++b) {
            a.cost[g][b] = d[a.square_of[b]];
            any = any || a.cost[g][b] != No_way;
        }
        if (!any) return No_way;
    }
    std::fill(a.u, a.u + n + 1, 0);
    std::fill(a.v, a.v + m + 1, 0);
    std::fill(a.match, a.match + m + 1, 0);
    // Each goal priced at its nearest box, and given that box where no other
    // goal took it first: often the whole answer, and a start for the rest.
    bool placed[Most + 1] = {};
    for (int g = 1; g <= n; ++g) {
        int nearest = 1;
        for (int b = 2; b <= m; ++b)
            if (a.cost[g][b] < a.cost[g][nearest]) nearest = b;
        a.u[g] = a.cost[g][nearest];
        if (a.match[nearest] == 0) {
            a.match[nearest] = g;
            placed[g] = true;
        }
    }
    for (int g = 1; g <= n; ++g)
        if (!placed[g]) Place(g, a);
    a.valid = true;
    return a.total = Total(a);
}

int Lower_bound::Mend(Mask gone, Mask come, Assignment& a) const {
    const int n = goal_count_;
    a.boxes = (a.boxes & ~gone) | come;
    int freed[Most];
    int count = 0;
    for (; gone != 0; gone &= gone - 1, come &= come - 1) {
        const int out = Lowest(gone), in = Lowest(come);
        const int b = a.column_of[out];
        a.column_of[in] = b;
        a.square_of[b] = in;
        const int* d = distance_.data();
        int price = Infinite;
        for (int g = 1; g <= n; ++g) {
            a.cost[g][b] = d[static_cast<std::size_t>(g - 1) * Square_count + in];
            price = std::min(price, a.cost[g][b] - a.u[g]);
        }
        a.v[b] = price;  // the column's price as high as every goal allows
        if (a.match[b] != 0) freed[count++] = a.match[b];
        a.match[b] = 0;
    }
    for (int i = 0; i < count; ++i) Place(freed[i], a);
    return a.total = Total(a);
}

// One goal without a box given one along a cheapest augmenting path, the
// prices kept so that every assigned pair costs exactly its price.
bool Lower_bound::Place(int goal, Assignment& a, int limit) const {
    const int m = a.columns;
    int way[Most + 1] = {};
    int least[Most + 1];
    bool used[Most + 1];
    a.match[0] = goal;
    int column = 0;
    std::fill(least, least + m + 1, Infinite);
    std::fill(used, used + m + 1, false);
    int spent = 0;  // the reduced cost of the path to the column found last
    do {
        used[column] = true;
        const int row = a.match[column];
        int delta = Infinite, next = 0;
        for (int b = 1; b <= m; ++b) {
            if (used[b]) continue;
            const int reduced = a.cost[row][b] - a.u[row] - a.v[b];
            if (reduced < least[b]) {
                least[b] = reduced;
                way[b] = column;
            }
            if (least[b] < delta) {
                delta = least[b];
                next = b;
            }
        }
        spent += delta;
        if (limit < Infinite && spent > limit) return false;
        for (int b = 0; b <= m; ++b) {
            if (used[b]) {
                a.u[a.match[b]] += delta;
                a.v[b] -= delta;
            } else {
                least[b] -= delta;
            }
        }
        column = next;
    } while (a.match[column] != 0);
    do {
        const int previous = way[column];
        a.match[column] = a.match[previous];
        column = previous;
    } while (column != 0);
    return true;
}

int Lower_bound::Total(const Assignment& a) const {
    int total = 0;
    for (int b = 1; b <= a.columns; ++b)
        if (a.match[b] != 0) {
            if (a.cost[a.match[b]][b] >= No_way) return No_way;
            total += a.cost[a.match[b]][b];
        }
    return total;
}

}  // namespace tuko::solver
