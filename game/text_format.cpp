#include "game/text_format.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "game/cell_text.h"
#include "game/level_loader.h"
#include "game/null_sink.h"
#include "game/utf8.h"

namespace tuko {

namespace {

constexpr std::string_view Board_symbols = "#@+$*.";

bool Is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool Is_board_char(char c) {
    return Cell_of_text(c).has_value();
}

std::string_view Trim_left(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// The lines of the text without their line ends ("\n", "\r\n" or a lone "\r")
// and trailing blanks.
std::vector<std::string_view> Lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

bool Starts_with_key(std::string_view line, std::string_view key, std::string_view& value) {
    if (line.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = line[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != key[i]) return false;
    }
    value = Trim_left(line.substr(key.size()));
    return true;
}

// The letters some other tools write, 'p' player, 'P' player on a goal, 'b'
// box, 'B' box on a goal, as the characters of cell_text.h.
char Standard_character(char c) {
    switch (c) {
        case 'p':
            return '@';
        case 'P':
            return '+';
        case 'b':
            return '$';
        case 'B':
            return '*';
        default:
            return c;
    }
}

bool Is_other_letter(char c) {
    return Standard_character(c) != c;
}

// A line in board characters, counts, '|' and tabs only (a tab is let in here so
// that a row holding one is reported rather than read as text). A line of floor
// alone continues a level but starts none. The other tools' letters count only
// in a line with a wall, where they cannot be a word ("#pb.#", not "Bob").
bool Looks_like_row(std::string_view line, bool in_level) {
    bool symbol = false, floor = false, wall = false, letter = false;
    for (char c : line) {
        if (Board_symbols.find(c) != std::string_view::npos) {
            symbol = true;
            wall = wall || c == '#';
        } else if (c == '-' || c == '_') {
            floor = true;
        } else if (Is_other_letter(c)) {
            letter = true;
        } else if (c != ' ' && c != '\t' && c != '|' && !Is_digit(c)) {
            return false;
        }
    }
    if (letter && !wall) return false;
    return symbol || (in_level && floor);
}

// The first character of `s` as a message shows it: printable text in quotes
// (a whole UTF-8 character, never half of one), anything else as its byte value.
std::string Shown_character(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t length = Character_length(s, 0);
    if (length == 0 || lead < 0x20 || lead == 0x7f) {
        const char* digits = "0123456789abcdef";
        return std::string("the byte 0x") + digits[lead >> 4] + digits[lead & 0xf];
    }
    return "'" + std::string(s.substr(0, length)) + "'";
}

// A line that was surely meant as a row but holds something else, e.g. "#@$x.#".
std::optional<std::string> Broken_row(std::string_view line) {
    const std::string_view body = Trim_left(line);
    if (body.size() < 2 || body.front() != '#' || body.back() != '#') return std::nullopt;
    for (std::size_t i = 0; i < body.size(); ++i)
        if (!Is_board_char(body[i]) && !Is_other_letter(body[i]) && !Is_digit(body[i]) &&
            body[i] != '|' && body[i] != '\t')
            return Shown_character(body.substr(i)) + " is no board character";
    return std::nullopt;
}

// Expands the counts of one line and splits it at '|' into rows. Returns what is
// wrong with the line, or nothing.
std::optional<std::string> Decode_row(std::string_view line, std::vector<std::string>& rows) {
    std::string row;
    int count = 0;
    bool counting = false;
    for (char c : line) {
        if (Is_digit(c)) {
            count = count * 10 + (c - '0');
            counting = true;
            if (count > Text_max_row)
                return "a count above " + std::to_string(Text_max_row) + " in a row";
            continue;
        }
        if (c == '\t') return std::string("a tab in a row (write floor as ' ', '-' or '_')");
        if (c == '|') {
            if (counting) return std::string("a count before '|' (a count stands before a square)");
            rows.push_back(std::move(row));
            row.clear();
            continue;
        }
        if (counting && count == 0) return std::string("a count of 0 in a row");
        const int n = counting ? count : 1;
        if (static_cast<int>(row.size()) + n > Text_max_row)
            return "a row longer than " + std::to_string(Text_max_row) + " squares";
        row.append(static_cast<std::size_t>(n), Standard_character(c));
        counting = false;
        count = 0;
    }
    if (counting)
        return std::string("a count at the end of a row (a count stands before a square)");
    rows.push_back(std::move(row));
    return std::nullopt;
}

// The squares of a row from its first to its last that is not a space (layout).
std::string_view Extent_of(std::string_view row) {
    const auto first = row.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// The rows of line `i`, or none when it is no row or a broken one.
std::vector<std::string> Rows_of(const std::vector<std::string_view>& lines, std::size_t i) {
    std::vector<std::string> rows;
    if (i >= lines.size() || !Looks_like_row(lines[i], true) || Decode_row(lines[i], rows))
        rows.clear();
    return rows;
}

// Whether line `i` is a rule between levels, as collections draw them
// ("*****", "----------"), rather than a row: a line of boxes or floor alone
// that reaches no square of the rows above or below it but their walls (it
// stands over them or beside them), or a line of boxes, floor or walls alone
// that is wider than the board while those rows are not.
bool Is_separator(const std::vector<std::string_view>& lines, std::size_t i) {
    const std::vector<std::string> own = Rows_of(lines, i);
    if (own.size() != 1) return false;
    const std::string& row = own[0];
    const std::string_view extent = Extent_of(row);
    const bool walls = !extent.empty() && extent.find_first_not_of('#') == std::string_view::npos;
    const bool rule =
        !extent.empty() && extent.find_first_not_of("$*-_ ") == std::string_view::npos;
    if (!walls && !rule) return false;

    std::vector<std::string> neighbours;  // the row right above and the one right below
    if (i > 0)
        if (auto above = Rows_of(lines, i - 1); !above.empty()) neighbours.push_back(above.back());
    if (auto below = Rows_of(lines, i + 1); !below.empty()) neighbours.push_back(below.front());
    const bool wider = static_cast<int>(extent.size()) > Board_columns &&
                       std::all_of(neighbours.begin(), neighbours.end(), [](const std::string& n) {
                           return static_cast<int>(Extent_of(n).size()) <= Board_columns;
                       });
    if (walls) return wider && !neighbours.empty();  // else a wall of its own level
    if (wider) return true;
    for (const std::string& n : neighbours) {
        const auto first = n.find_first_not_of(' '), last = n.find_last_not_of(' ');
        for (std::size_t x = 0; x < row.size(); ++x)
            if (row[x] != ' ' && first != std::string::npos && x >= first && x <= last &&
                n[x] != '#')
                return false;
    }
    return true;
}

// "code 7 at (3,2)": a square whose code has no character, written as floor.
// Numbers are read only as export writes them (no leading zero, no "-0"): any
// other line is a plain comment.
bool Parse_code_line(std::string_view s, std::int32_t& code, int& x, int& y) {
    auto number = [&s](std::int64_t& value, std::int64_t limit) {
        bool negative = !s.empty() && s.front() == '-';
        if (negative) s.remove_prefix(1);
        std::size_t digits = 0;
        value = 0;
        while (digits < s.size() && Is_digit(s[digits]) && digits < 11)
            value = value * 10 + (s[digits++] - '0');
        if (digits == 0 || digits == 11) return false;
        if (s[0] == '0' && (digits > 1 || negative)) return false;
        s.remove_prefix(digits);
        if (negative) value = -value;
        return value >= -limit - 1 && value <= limit;
    };
    auto literal = [&s](std::string_view word) {
        if (s.substr(0, word.size()) != word) return false;
        s.remove_prefix(word.size());
        return true;
    };
    std::int64_t c = 0, column = 0, row = 0;
    if (!literal("code ") || !number(c, INT32_MAX) || !literal(" at (") || !number(column, 99) ||
        !literal(",") || !number(row, 99) || !literal(")") || !s.empty())
        return false;
    code = static_cast<std::int32_t>(c);
    x = static_cast<int>(column);
    y = static_cast<int>(row);
    return true;
}

// A text grid with a ring of floor around it.
struct Grid {
    int width = 0, height = 0;
    std::vector<std::string> cells;  // height + 2 rows of width + 2 characters
    char At(int x, int y) const { return cells[y + 1][x + 1]; }
};

// The rows cut to their own extent: spaces around a level are layout, while
// '-' and '_' are floor that belongs to it.
Grid Trimmed(const std::vector<std::string>& rows) {
    int top = -1, bottom = -1, left = Text_max_row, right = -1;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const auto first = rows[y].find_first_not_of(' ');
        if (first == std::string::npos) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, static_cast<int>(first));
        right = std::max(right, static_cast<int>(rows[y].find_last_not_of(' ')));
    }
    Grid g;
    if (top < 0) return g;
    g.width = right - left + 1;
    g.height = bottom - top + 1;
    g.cells.assign(g.height + 2, std::string(g.width + 2, ' '));
    for (int y = 0; y < g.height; ++y) {
        const std::string& row = rows[top + y];
        for (int x = 0; x < g.width && left + x < static_cast<int>(row.size()); ++x) {
            const char c = row[left + x];
            g.cells[y + 1][x + 1] = (c == '-' || c == '_') ? ' ' : c;
        }
    }
    return g;
}

bool Is_item(char c) {
    return std::string_view("@+$*.").find(c) != std::string_view::npos;
}

// Floor outside the level's own walls: spaces reached from the ring. When that
// reaches an item, the level has no closed wall of its own and nothing is outside.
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
    if (open)
        for (auto& row : out) std::fill(row.begin(), row.end(), false);
    return out;
}

struct Fitted {
    Records records{};
    int players = 0;
    std::string error;  // empty when the level was laid on the board
};

// What a level's squares alone rule out: no square but floor, a player on a
// goal, several players. Counts the players; empty when none of these.
std::string Check(const Grid& g, int& players) {
    if (g.width == 0) return "a level of floor alone";
    players = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (g.At(x, y) == '@') ++players;
            if (g.At(x, y) == '+')
                return "the player stands on a goal, which a map file cannot hold";
        }
    return players > 1 ? "more than one player" : "";
}

// Where the level's top-left square falls on the 9 x 8 board.
struct Placement {
    int x = 0, y = 0;
};

// Of every placement in which only walls and outside floor fall on the
// border, the one nearest the middle; none where the level does not fit.
std::optional<Placement> Placement_of(const Grid& g,
                                      const std::vector<std::vector<bool>>& outside) {
    auto may_be_border = [&](int x, int y) { return g.At(x, y) == '#' || outside[y + 1][x + 1]; };
    std::optional<Placement> best;
    int best_score = 1 << 30;
    for (int oy = 0; oy + g.height <= Board_rows; ++oy)
        for (int ox = 0; ox + g.width <= Board_columns; ++ox) {
            bool fits = true;
            for (int y = 0; y < g.height && fits; ++y)
                for (int x = 0; x < g.width && fits; ++x)
                    if (!Is_interior(ox + x, oy + y) && !may_be_border(x, y)) fits = false;
            if (!fits) continue;
            const int score = std::abs(2 * ox + g.width - Board_columns) +
                              std::abs(2 * oy + g.height - Board_rows);
            if (score < best_score) {
                best_score = score;
                best = Placement{ox, oy};
            }
        }
    return best;
}

// The level laid at `at`: its squares inside its walls as they are, the
// player's as the start; floor outside its walls and what it does not cover wall.
Records Laid(const Grid& g, const std::vector<std::vector<bool>>& outside, Placement at) {
    Records records;
    records.fill(Wall);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int bx = at.x + x, by = at.y + y;
            if (!Is_interior(bx, by) || outside[y + 1][x + 1]) continue;
            const auto cell = Cell_of_text(g.At(x, y));
            records[Record_of_square(bx, by)] = cell->player ? Start : cell->code;
        }
    return records;
}

Fitted Fit(const std::vector<std::string>& rows) {
    Fitted f;
    const Grid g = Trimmed(rows);
    f.error = Check(g, f.players);
    if (!f.error.empty()) return f;
    const auto outside = Outside(g);
    const std::optional<Placement> at = Placement_of(g, outside);
    if (!at)
        f.error = std::to_string(g.width) + " x " + std::to_string(g.height) +
                  " does not fit the 7 x 6 interior";
    else
        f.records = Laid(g, outside, *at);
    return f;
}

// A level while its rows and the lines after them are read.
struct Pending {
    int number = 0;
    int line = 0;
    std::vector<std::string> rows;
    std::optional<Text_error> error;  // the first thing found wrong with it
    std::string title;
    bool titled_by_key = false;  // the title came from a "Title:" line
    std::string author;
    std::vector<std::string> notes;
    struct Code_line {
        int line;
        std::int32_t code;
        int x, y;
    };
    std::vector<Code_line> codes;
    int no_start_line = 0;

    std::string Prefix() const { return "level " + std::to_string(number) + ": "; }
    void Fail(int at, const std::string& what) {
        if (!error) error = Text_error{at, Prefix() + what};
    }
};

void Finish(Pending& p, Text_levels& out) {
    if (!p.error) {
        const Fitted f = Fit(p.rows);
        if (!f.error.empty())
            p.Fail(p.line, f.error);
        else if (f.players == 0 && p.no_start_line == 0)
            p.Fail(p.line, "no player");
        else if (f.players > 0 && p.no_start_line != 0)
            p.Fail(p.no_start_line, "\"no start square\", yet the level has a player");
        Records records = f.records;
        for (const auto& c : p.codes) {
            std::int32_t& square = records[Record_of_square(c.x, c.y)];
            if (square != Floor)
                p.Fail(c.line, "the square (" + std::to_string(c.x) + "," + std::to_string(c.y) +
                                   ") of a code line is not floor in the rows");
            square = c.code;
        }
        if (!p.error) {
            out.levels.push_back(
                {records, std::move(p.title), std::move(p.author), std::move(p.notes), p.line});
            return;
        }
    }
    out.errors.push_back(*p.error);
}

// What each line is, known before reading since a line's meaning can depend
// on the lines below it: a rule between levels, or the first row of a level (a
// row, or a row of floor alone, "-------", an open level's top, with rows right
// below it).
struct Line_marks {
    std::vector<bool> separator;
    std::vector<bool> begins_level;  // one more than the lines, the last false
};

Line_marks Mark_lines(const std::vector<std::string_view>& lines) {
    Line_marks marks{std::vector<bool>(lines.size(), false),
                     std::vector<bool>(lines.size() + 1, false)};
    for (std::size_t i = lines.size(); i-- > 0;) {
        marks.separator[i] = Is_separator(lines, i);
        marks.begins_level[i] =
            !marks.separator[i] && (Looks_like_row(lines[i], false) ||
                                    (Looks_like_row(lines[i], true) && marks.begins_level[i + 1]));
    }
    return marks;
}

// Reads the lines in order: the level being read, and what the lines before
// say about the level that follows.
class Text_reader {
  public:
    explicit Text_reader(std::vector<std::string_view> lines)
        : lines_(std::move(lines)), marks_(Mark_lines(lines_)) {}

    Text_levels Read();

  private:
    void Read_line(std::size_t i);
    void Read_block_line(std::string_view line);
    bool Read_row(std::size_t i, int number);
    void Read_comment(std::string_view body, int number);
    bool Read_square_line(std::string_view comment, int number);
    bool Read_key_line(std::string_view body, int number);
    void Begin_level(int number);

    const std::vector<std::string_view> lines_;
    const Line_marks marks_;
    Text_levels out_;
    std::optional<Pending> level_;  // the level read last, until the next one begins
    int levels_ = 0;
    bool in_rows_ = false;     // the line before was a row of `level_`
    bool after_rows_ = false;  // in the lines right after the rows, no blank line between
    bool in_comment_block_ = false;
    int block_line_ = 0;       // where the open "Comment:" block began
    bool block_rows_ = false;  // whether it holds lines that look like rows
    std::string title_;        // the text line right above, a title for a level that follows
    bool title_is_key_ = false;
    std::string author_;  // an "Author:" line above, for the level that follows
};

Text_levels Text_reader::Read() {
    for (std::size_t i = 0; i < lines_.size(); ++i) Read_line(i);
    if (level_) Finish(*level_, out_);
    // A block left open would swallow every level after it without a word.
    if (in_comment_block_ && block_rows_)
        out_.errors.push_back(
            {block_line_, "a \"Comment:\" block that no \"Comment-End:\" closes, with rows in it"});
    std::stable_sort(out_.errors.begin(), out_.errors.end(),
                     [](const Text_error& a, const Text_error& b) { return a.line < b.line; });
    return std::move(out_);
}

void Text_reader::Read_line(std::size_t i) {
    const std::string_view line = lines_[i];
    const int number = static_cast<int>(i) + 1;
    if (in_comment_block_) return Read_block_line(line);
    if (line.empty()) {
        in_rows_ = after_rows_ = false;
        title_.clear();
        author_.clear();
        return;
    }
    if (marks_.separator[i]) {  // ends a level; a heading above it still names the next
        in_rows_ = after_rows_ = false;
        return;
    }
    if (Read_row(i, number)) return;
    in_rows_ = false;

    const std::string_view body = Trim_left(line);
    if (body.front() == ';' || body.front() == '\'') return Read_comment(body, number);
    if (Read_key_line(body, number)) return;
    // Any other text: a heading for the level below.
    after_rows_ = false;
    title_ = body;
    title_is_key_ = false;
}

// A line of an open "Comment:" block: a note of the level above, or its end.
void Text_reader::Read_block_line(std::string_view line) {
    std::string_view value;
    const std::string_view body = Trim_left(line);
    if (Starts_with_key(body, "comment-end:", value) ||
        Starts_with_key(body, "comment_end:", value))
        in_comment_block_ = false;
    else if (level_ && after_rows_)
        level_->notes.emplace_back(line);
    block_rows_ = block_rows_ || Looks_like_row(line, false);
}

// A row of a level, which it begins or continues; whether line `i` was one.
bool Text_reader::Read_row(std::size_t i, int number) {
    const std::string_view line = lines_[i];
    if (in_rows_ ? Looks_like_row(line, true) : marks_.begins_level[i]) {
        if (!in_rows_) Begin_level(number);
        if (static_cast<int>(level_->rows.size()) >= Text_max_rows)
            level_->Fail(number, "more than " + std::to_string(Text_max_rows) + " rows");
        else if (!level_->error)
            if (auto wrong = Decode_row(line, level_->rows)) level_->Fail(number, *wrong);
        after_rows_ = true;
        title_.clear();
        return true;
    }
    // A row with a stray character must not be taken for a title, which
    // would drop it and split its level in two.
    if (auto wrong = Broken_row(line); wrong && (in_rows_ || marks_.begins_level[i + 1])) {
        if (!in_rows_) Begin_level(number);
        level_->Fail(number, *wrong);
        after_rows_ = true;
        return true;
    }
    return false;
}

// A ';' or '\'' line: about the squares of the level above, a note of it,
// and a title for a level that follows.
void Text_reader::Read_comment(std::string_view body, int number) {
    std::string_view comment = body.substr(1);
    if (!comment.empty() && comment.front() == ' ') comment.remove_prefix(1);
    if (Read_square_line(comment, number)) return;
    if (level_ && after_rows_) level_->notes.emplace_back(comment);
    title_ = comment;
    title_is_key_ = false;
}

// "code 7 at (3,2)" or "no start square", which export writes after a level's
// rows; whether the comment was one.
bool Text_reader::Read_square_line(std::string_view comment, int number) {
    std::int32_t code = 0;
    int x = 0, y = 0;
    const bool is_code = Parse_code_line(comment, code, x, y);
    if (!is_code && comment != "no start square") return false;
    if (!level_ || !after_rows_) {
        out_.errors.push_back({number, "a line about a level's squares that follows no level"});
    } else if (!is_code) {
        level_->no_start_line = number;
    } else if (!Is_interior(x, y)) {
        level_->Fail(number, "(" + std::to_string(x) + "," + std::to_string(y) +
                                 ") of a code line is outside the 7 x 6 interior");
    } else {
        level_->codes.push_back({number, code, x, y});
    }
    return true;
}

// "Title:", "Author:" or "Comment:"; whether the line was one of them.
bool Text_reader::Read_key_line(std::string_view body, int number) {
    std::string_view value;
    if (Starts_with_key(body, "title:", value)) {
        // Right after a level's rows it names that level; else the level below.
        if (level_ && after_rows_ && !level_->titled_by_key) {
            level_->title = value;
            level_->titled_by_key = true;
            title_.clear();
        } else {
            title_ = value;
            title_is_key_ = true;
        }
        return true;
    }
    if (Starts_with_key(body, "author:", value)) {
        if (level_ && after_rows_ && level_->author.empty())
            level_->author = value;
        else
            author_ = value;
        return true;
    }
    if (Starts_with_key(body, "comment:", value)) {
        if (value.empty()) {
            in_comment_block_ = true;
            block_line_ = number;
            block_rows_ = false;
        } else if (level_ && after_rows_)
            level_->notes.emplace_back(value);
        return true;
    }
    return false;
}

void Text_reader::Begin_level(int number) {
    if (level_) Finish(*level_, out_);
    level_.emplace();
    level_->number = ++levels_;
    level_->line = number;
    level_->title = title_;
    level_->titled_by_key = title_is_key_;
    level_->author = std::exchange(author_, {});
    in_rows_ = true;
}

}  // namespace

Text_levels Read_text(std::string_view text) {
    if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);  // a UTF-8 byte order mark
    return Text_reader(Lines_of(text)).Read();
}

Text_import Import_text(std::string_view text) {
    Text_levels read = Read_text(text);
    Text_import result;
    result.levels.reserve(read.levels.size());
    for (const Text_level& level : read.levels) result.levels.push_back(level.records);
    result.errors = std::move(read.errors);
    return result;
}

std::string Level_text(const Records& level) {
    int player = -1;  // the last start square, where the game puts the player
    for (int k = 0; k < Level_records; ++k)
        if (level[k] == Start) player = k;

    // The board as the game lays it, so that the text shows what the game plays.
    Null_sink sink;
    Game game{sink};
    Load_level(game, level);
    std::string text;
    for (const std::string& row : Board_text(game.Board, game.Player_x, game.Player_y))
        text += row + "\n";
    // What the text form cannot hold: odd codes and the start squares the game ignores.
    for (int k = 0; k < Level_records; ++k) {
        if (Has_text(level[k]) && (level[k] != Start || k == player)) continue;
        const Square square = Square_of_record(k);
        text += "; code " + std::to_string(level[k]) + " at (" + std::to_string(square.x) + "," +
                std::to_string(square.y) + ")\n";
    }
    if (player < 0) text += "; no start square\n";
    return text;
}

namespace {

// Whether a ';' line with this text would be read as a line about the squares.
bool Reads_as_square_line(std::string_view comment) {
    std::int32_t code = 0;
    int x = 0, y = 0;
    return comment == "no start square" || Parse_code_line(comment, code, x, y);
}

std::string Notes_text(const std::vector<std::string>& notes) {
    std::string text;
    for (const std::string& note : notes) {
        if (Reads_as_square_line(note))
            text += "Comment:\n" + note + "\nComment-End:\n";
        else
            text += note.empty() ? ";\n" : "; " + note + "\n";
    }
    return text;
}

}  // namespace

std::string Collection_text(const std::vector<Text_level>& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Text_level& level = levels[i];
        if (i > 0) text += "\n";
        if (level.title.empty()) text += "; " + std::to_string(i + 1) + "\n";
        text += Level_text(level.records);
        if (!level.title.empty()) text += "Title: " + level.title + "\n";
        if (!level.author.empty()) text += "Author: " + level.author + "\n";
        text += Notes_text(level.notes);
    }
    return text;
}

std::string Export_text(const std::vector<Records>& levels) {
    std::vector<Text_level> untitled(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) untitled[i].records = levels[i];
    return Collection_text(untitled);
}

}  // namespace tuko
