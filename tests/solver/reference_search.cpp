#include "tests/solver/reference_search.h"

#include <map>
#include <queue>
#include <string>
#include <tuple>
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

std::int32_t& At(Board& b, int x, int y) {
    return b[y * Board_columns + x];
}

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

}  // namespace tuko::solver::testing
