/*
 * Finds the fewest pushes, then the fewest moves, in two separate ways. Reference_solve queues
 * indices into a list of whole boards; State_search packs the boxes into a bit set and the cost
 * into one number. Both keep the cheapest known cost of a state in best, queue the state again
 * when that cost falls, and skip the outdated entry when it is popped. An emptied queue means no
 * solution.
 */
#include "tests/solver/reference_search.h"

#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tuko::solver::testing {

namespace {

using Board = std::vector<std::int32_t>;  // cells in reading order, then player x and y

Board Board_of(const Level& level) {
    Board b;
    for (int y = 0; y < Board_rows; ++y)
        for (int x = 0; x < Board_columns; ++x) b.push_back(level.cells[x][y]);
    b.push_back(level.player_x);
    b.push_back(level.player_y);
    return b;
}

// Boards are stored row by row, though Level is indexed column first. Nothing checks the range, so
// walls must close the level in.
std::int32_t& At(Board& b, int x, int y) {
    return b[y * Board_columns + x];
}

// The loop stops before the last two entries: they are the player's x and y, and a coordinate
// could equal the code of a goal.
int Goals_left(const Board& b) {
    int n = 0;
    for (int i = 0; i < Board_rows * Board_columns; ++i) n += b[i] == Goal;
    return n;
}

bool Holds_box(std::int32_t c) {
    return c == Box || c == Box_on_goal;
}

}  // namespace

Reference_answer Reference_solve(const Level& level) {
    // Entries: pushes, moves, board index, and whether that move completed the level.
    using Entry = std::tuple<int, int, std::size_t, bool>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::vector<Board> boards = {Board_of(level)};
    std::map<Board, std::pair<int, int>> best = {{boards[0], {0, 0}}};
    open.push({0, 0, 0, false});
    while (!open.empty()) {
        auto [pushes, moves, index, completed] = open.top();
        open.pop();
        if (completed) return {true, pushes, moves};
        // A copy, not a reference: boards grows in the loop below, and a reallocation would leave
        // a reference dangling.
        const Board board = boards[index];
        if (best[board] != std::make_pair(pushes, moves)) continue;
        const int x = board[Board_rows * Board_columns], y = board[Board_rows * Board_columns + 1];
        const int dx[] = {-1, 0, 1, 0}, dy[] = {0, -1, 0, 1};
        for (int d = 0; d < 4; ++d) {
            Board next = board;
            const int x1 = x + dx[d], y1 = y + dy[d], x2 = x1 + dx[d], y2 = y1 + dy[d];
            std::int32_t& p1 = At(next, x1, y1);
            bool push = false;
            if (p1 == Wall) continue;
            if (Holds_box(p1)) {
                std::int32_t& p2 = At(next, x2, y2);
                if (p2 == Wall || Holds_box(p2)) continue;
                p1 = p1 == Box_on_goal ? Goal : Floor;
                p2 = p2 == Goal ? Box_on_goal : Box;
                push = true;
            }
            next[Board_rows * Board_columns] = x1;
            next[Board_rows * Board_columns + 1] = y1;
            const std::pair<int, int> cost = {pushes + push, moves + 1};
            // Goals covered at the start do not count until a push is made. The completed entry
            // waits its turn in the queue, so it is answered only when nothing cheaper is left;
            // its index 0 is a filler, since no board is read for it.
            if (push && Goals_left(next) < 1) {
                open.push({cost.first, cost.second, 0, true});
                continue;
            }
            auto [it, fresh] = best.emplace(next, cost);
            if (!fresh && it->second <= cost) continue;
            it->second = cost;
            boards.push_back(next);
            open.push({cost.first, cost.second, boards.size() - 1, false});
        }
    }
    return {};
}

namespace {

// A state: bit i of the box set for square i = y * columns + x (at most 63
// squares: the bottom border row is never a box), the player's square above it.
using State = std::pair<std::uint64_t, int>;

struct State_hash {
    std::size_t operator()(const State& s) const {
        return std::hash<std::uint64_t>()(s.first * 0x9e3779b97f4a7c15ULL ^
                                          static_cast<std::uint64_t>(s.second));
    }
};

// Squares outside the interior count as walls whatever their cells hold, so a sideways step cannot
// wrap into the next row.
bool Blocked(const Level& level, int square) {
    const int x = square % Board_columns, y = square / Board_columns;
    return !Is_interior(x, y) || level.cells[x][y] == Wall;
}

}  // namespace

Reference_answer State_search(const Level& level, std::size_t max_states, bool& gave_up) {
    gave_up = false;
    std::uint64_t boxes = 0, goals = 0;
    for (int y = 0; y < Board_rows; ++y)
        for (int x = 0; x < Board_columns; ++x) {
            const std::int32_t c = level.cells[x][y];
            if (!Is_interior(x, y)) continue;
            if (Holds_box(c)) boxes |= std::uint64_t{1} << (y * Board_columns + x);
            if (c == Goal || c == Box_on_goal) goals |= std::uint64_t{1} << (y * Board_columns + x);
        }
    if (!Is_interior(level.player_x, level.player_y)) return {};
    // Costs ordered by pushes, then moves: pushes in the high half.
    using Entry = std::pair<std::uint64_t, State>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<State, std::uint64_t, State_hash> best;
    const State start{boxes, level.player_y * Board_columns + level.player_x};
    best[start] = 0;
    open.push({0, start});
    const int step[] = {-1, -Board_columns, 1, Board_columns};
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        if (best[state] != cost) continue;
        for (int d = 0; d < 4; ++d) {
            const int to = state.second + step[d];
            if (Blocked(level, to)) continue;
            std::uint64_t next_boxes = state.first;
            std::uint64_t next_cost = cost + 1;
            if ((next_boxes >> to) & 1) {
                const int beyond = to + step[d];
                if (Blocked(level, beyond) || ((next_boxes >> beyond) & 1)) continue;
                next_boxes ^= (std::uint64_t{1} << to) | (std::uint64_t{1} << beyond);
                // The move is already counted, so a push adds 2^32 + 1 in all: after 3 moves
                // without a push the cost is 3, and a push makes it 2^32 + 4, read back as 1 push
                // and 4 moves.
                next_cost += std::uint64_t{1} << 32;
                // States are popped in rising cost and every completing push adds the same amount,
                // so the first one found is the cheapest and needs no queueing.
                if ((goals & ~next_boxes) == 0)  // no goal left uncovered after a push
                    return {true, static_cast<int>(next_cost >> 32),
                            static_cast<int>(next_cost & 0xffffffff)};
            }
            const State next{next_boxes, to};
            const auto [it, fresh] = best.emplace(next, next_cost);
            if (!fresh && it->second <= next_cost) continue;
            it->second = next_cost;
            open.push({next_cost, next});
            // Counts the distinct states reached, expanded or not. The empty answer returned here
            // proves nothing, so callers must read gave_up first.
            if (best.size() > max_states) {
                gave_up = true;
                return {};
            }
        }
    }
    return {};
}

}  // namespace tuko::solver::testing
