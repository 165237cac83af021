#include "replay.h"

#include <cctype>

namespace tuko::solver {

namespace {

bool On_board(int x, int y) {
    return x >= 0 && x < Columns && y >= 0 && y < Rows;
}
bool Holds_box(std::int32_t code) {
    return code == Box || code == Box_on_goal;
}

// Offsets of l u r d.
constexpr int kDx[] = {-1, 0, 1, 0};
constexpr int kDy[] = {0, -1, 0, 1};

}  // namespace

Replay_result Replay(const Level& level, std::string_view lurd) {
    Level board = level;
    int goals_left = 0;
    for (auto& column : board.cells)
        for (std::int32_t code : column)
            if (code == Goal) ++goals_left;

    int x = board.player_x, y = board.player_y;
    for (std::size_t i = 0; i < lurd.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const Replay_result fault{0, number};
        const auto letter = static_cast<unsigned char>(lurd[i]);
        const std::size_t d =
            std::string_view("lurd").find(static_cast<char>(std::tolower(letter)));
        if (d == std::string_view::npos) return fault;
        const int x1 = x + kDx[d], y1 = y + kDy[d], x2 = x1 + kDx[d], y2 = y1 + kDy[d];
        if (!On_board(x1, y1) || board.cells[x1][y1] == Wall) return fault;
        std::int32_t& p1 = board.cells[x1][y1];
        if ((std::isupper(letter) != 0) != Holds_box(p1)) return fault;
        x = x1;
        y = y1;
        if (!Holds_box(p1)) continue;

        if (!On_board(x2, y2)) return fault;
        std::int32_t& p2 = board.cells[x2][y2];
        if (p2 == Wall || Holds_box(p2)) return fault;
        if (p1 == Box_on_goal) {
            p1 = Goal;
            ++goals_left;
        } else {
            p1 = Floor;
        }
        if (p2 == Goal) {
            p2 = Box_on_goal;
            --goals_left;
        } else {
            p2 = Box;
        }
        if (goals_left < 1) return {number, 0};
    }
    return {};
}

}  // namespace tuko::solver
