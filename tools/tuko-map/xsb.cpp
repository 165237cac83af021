/*
 * Converts box-pushing levels between text and map file records. Parse_levels cuts a text into
 * runs of board rows, each with its title and notes. To_records takes one such run, refuses it
 * unless it has exactly one player and that player is off the goals, tells floor inside the walls
 * from floor outside them, and looks for a position where the level fits the board. It stores the
 * interior alone; Records_text draws those records as rows and adds the border back.
 */
#include "xsb.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tuko::map_tool {

namespace {

bool Is_board_char(char c) {
    return std::string_view("#@+$*.-_ ").find(c) != std::string::npos;
}

// Parse_levels trims before it tests a line: a row of spaces alone becomes empty and ends the
// level, and the '\r' of a CRLF line, which is no board character, would otherwise turn a board
// row into plain text.
std::string Trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    return s;
}

// A line of board characters with a wall or an item in it; inside a level,
// a row of floor alone ("-------") continues it.
bool Is_board_line(const std::string& line, bool in_level) {
    // all_of is true for an empty line, so emptiness needs its own test.
    if (line.empty() || !std::all_of(line.begin(), line.end(), Is_board_char)) return false;
    return in_level || line.find_first_of("#@+$*.") != std::string::npos;
}

bool Is_item(char c) {
    return std::string_view("@+$*.").find(c) != std::string::npos;
}

std::int32_t Code_of(char c) {
    switch (c) {
        case '#':
            return Wall;
        case '$':
            return Box;
        case '.':
            return Goal;
        case '*':
            return Box_on_goal;
        case '@':
            return Start;
        default:
            return Floor;
    }
}

// A text grid with a ring of padding around it.
struct Grid {
    int width = 0, height = 0;
    std::vector<std::string> cells;  // height + 2 rows of width + 2 characters
    char At(int x, int y) const { return cells[y + 1][x + 1]; }
};

// Short rows are filled with spaces up to the widest one. The ring joins all sides of the level,
// so the fill in Outside can start from a single corner.
Grid Padded(const std::vector<std::string>& rows) {
    Grid g;
    g.height = static_cast<int>(rows.size());
    for (const auto& r : rows) g.width = std::max(g.width, static_cast<int>(r.size()));
    g.cells.assign(g.height + 2, std::string(g.width + 2, ' '));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char c = rows[y][x];
            g.cells[y + 1][x + 1] = (c == '-' || c == '_') ? ' ' : c;
        }
    return g;
}

// Floor outside the level's own walls: spaces reached from the padding. When
// that reaches an item, the level has no closed wall of its own and nothing is outside.
std::vector<std::vector<bool>> Outside(const Grid& g) {
    const int w = g.width + 2, h = g.height + 2;
    std::vector<std::vector<bool>> out(h, std::vector<bool>(w, false));
    std::vector<std::pair<int, int>> todo = {{0, 0}};
    out[0][0] = true;
    bool open = false;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int i = 0; i < 4; ++i) {
            const int nx = x + dx[i], ny = y + dy[i];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || out[ny][nx]) continue;
            const char c = g.cells[ny][nx];
            if (Is_item(c)) open = true;
            if (c != ' ') continue;
            out[ny][nx] = true;
            todo.push_back({nx, ny});
        }
    }
    // With nothing outside, all spaces are stored as floor, and none of them may fall on the
    // board's border.
    if (open)
        for (auto& row : out) std::fill(row.begin(), row.end(), false);
    return out;
}

}  // namespace

std::vector<Text_level> Parse_levels(std::istream& in) {
    std::vector<Text_level> levels;
    std::string last_other;
    bool in_level = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = Trim_right(line);
        if (Is_board_line(line, in_level)) {
            if (!in_level) {
                levels.push_back({});
                levels.back().first_line = number;
                levels.back().title = last_other;
                last_other.clear();
                in_level = true;
            }
            levels.back().rows.push_back(line);
            continue;
        }
        in_level = false;
        if (line.empty()) continue;
        std::string text = line;
        if (text[0] == ';' || text[0] == '\'') {
            // Dropping the mark makes text shorter than line, which is how the check below tells a
            // comment from a plain line.
            text.erase(0, 1);
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        }
        // A "solution" comment right after a level belongs to it.
        if (!levels.empty() && last_other.empty() && text.size() < line.size() &&
            text.rfind("solution", 0) == 0) {
            levels.back().notes.push_back(text);
            continue;
        }
        // A blank line does not clear this, so a title may stand some lines above its level; a
        // later text line replaces it.
        last_other = text;
    }
    return levels;
}

std::optional<Records> To_records(const Text_level& level, std::string& reason) {
    const Grid g = Padded(level.rows);
    int players = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (g.At(x, y) == '@') ++players;
            if (g.At(x, y) == '+') {
                reason = "the player stands on a goal, which a map file cannot hold";
                return std::nullopt;
            }
        }
    if (players == 0) {
        reason = "no player";
        return std::nullopt;
    }
    if (players > 1) {
        reason = "more than one player";
        return std::nullopt;
    }

    const auto outside = Outside(g);
    auto may_be_border = [&](int x, int y) { return g.At(x, y) == '#' || outside[y + 1][x + 1]; };
    // Every placement on the 9 x 8 board in which only walls and outside floor
    // fall on the border; the one nearest the middle wins.
    int best_x = -1, best_y = -1, best_score = 1 << 30;
    for (int oy = 0; oy + g.height <= Board_rows; ++oy)
        for (int ox = 0; ox + g.width <= Board_columns; ++ox) {
            bool fits = true;
            for (int y = 0; y < g.height && fits; ++y)
                for (int x = 0; x < g.width && fits; ++x)
                    if (!Is_interior(ox + x, oy + y) && !may_be_border(x, y)) fits = false;
            if (!fits) continue;
            // Twice the distance between the two centres, which avoids halves. A 5 x 5 level
            // scores 0 across at ox = 2, and 1 down at both oy = 1 and oy = 2; the strict
            // comparison below keeps the first, oy = 1.
            const int score = std::abs(2 * ox + g.width - Board_columns) +
                              std::abs(2 * oy + g.height - Board_rows);
            if (score < best_score) {
                best_score = score;
                best_x = ox;
                best_y = oy;
            }
        }
    // Also reached by a level wider than 9 or higher than 8, for which the loops above try no
    // position.
    if (best_x < 0) {
        reason = std::to_string(g.width) + " x " + std::to_string(g.height) +
                 " does not fit the 7 x 6 interior";
        return std::nullopt;
    }

    Records records;
    // Squares that the level does not cover, and its outside floor, stay wall.
    records.fill(Wall);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int bx = best_x + x, by = best_y + y;
            if (!Is_interior(bx, by) || outside[y + 1][x + 1]) continue;
            // Records run row by row from board square (1, 1): square (3, 2) goes to (2 - 1) * 7 +
            // (3 - 1) = 9.
            records[(by - 1) * Interior_columns + (bx - 1)] = Code_of(g.At(x, y));
        }
    return records;
}

std::string Records_text(const Records& records) {
    std::string text = std::string(Board_columns, '#') + "\n";
    for (int y = 0; y < Interior_rows; ++y) {
        text += '#';
        for (int x = 0; x < Interior_columns; ++x)
            text += Text_of(records[y * Interior_columns + x], false);
        text += "#\n";
    }
    text += std::string(Board_columns, '#') + "\n";
    return text;
}

}  // namespace tuko::map_tool
