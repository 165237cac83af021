/*
 * Answers each question in one walk over the document's levels, giving row numbers from 0.
 * Matching_rows puts each level through the filter's tests in turn. The two board searches cut a
 * level to a Shape, the box round its squares that are not wall: Same_board_rows looks for it
 * among the eight turns of the level asked about, while Duplicate_rows reduces it to its least
 * turn, so that alike boards share one key of a hash map.
 */
#include "editor/level_search.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "game/board.h"

namespace tuko::editor {

namespace {

// The text with its Latin and Russian capitals made small (UTF-8): the
// titles of this game's levels are written in those two alphabets.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
            continue;
        }
        // A small letter takes as many bytes as its capital, so the text is changed in place: Я,
        // D0 AF, becomes D1 8F. A lead byte that ends the text has no second byte to read and is
        // left alone.
        if (c != 0xD0 || i + 1 == out.size()) continue;
        auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
        if (next >= 0x90 && next <= 0x9F) {  // А..П to а..п
            next = static_cast<unsigned char>(next + 0x20);
        } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я to р..я, in the next block
            c = 0xD1;
            next = static_cast<unsigned char>(next - 0x20);
        } else if (next == 0x81) {  // Ё to ё
            c = 0xD1;
            next = 0x91;
        }
        ++i;
    }
    return out;
}

bool Verdict_matches(const std::optional<Verdict>& verdict, Verdict_filter filter) {
    const Verdict_kind kind = verdict ? verdict->kind : Verdict_kind::Searching;
    switch (filter) {
        case Verdict_filter::Any:
            return true;
        case Verdict_filter::Solvable:
            return kind == Verdict_kind::Solvable;
        case Verdict_filter::No_solution:
            return kind == Verdict_kind::No_solution || kind == Verdict_kind::Too_few_boxes ||
                   kind == Verdict_kind::No_start;
        case Verdict_filter::Gave_up:
            return kind == Verdict_kind::Gave_up;
        case Verdict_filter::Not_known:
            return kind == Verdict_kind::Searching;
    }
    return false;
}

bool Pushes_match(const std::optional<Verdict>& verdict, const Level_filter& filter) {
    // Limits left as they are must pass levels that have no push count, so they are tested before
    // the verdict. Once set, both ends are included: 10 to 20 takes a solution of 20 pushes, not
    // one of 21.
    if (filter.min_pushes <= 0 && filter.max_pushes == INT_MAX) return true;
    return verdict && verdict->kind == Verdict_kind::Solvable &&
           verdict->pushes >= filter.min_pushes && verdict->pushes <= filter.max_pushes;
}

// The squares of a level inside its outer walls as a grid of `width`
// columns, held in place: a search makes eight of them for every level.
struct Shape {
    int width = 0, height = 0;
    // Packed at the shape's own width. The places after width x height stay 0, which matters
    // because comparing and hashing go over the whole array.
    std::array<std::int32_t, Level_records> codes{};
    bool operator==(const Shape&) const = default;
    auto operator<=>(const Shape&) const = default;
    std::int32_t& At(int x, int y) { return codes[y * width + x]; }
    std::int32_t At(int x, int y) const { return codes[y * width + x]; }
};

Shape Shape_of(const Records& level) {
    // The box starts inside out, so the first square that is not wall sets all four sides; squares
    // from (2,1) to (4,2) give a shape 3 wide and 2 high. With none, x2 stays -1 and the shape is
    // empty, so levels all of wall count as the same board.
    int x1 = Interior_columns, y1 = Interior_rows, x2 = -1, y2 = -1;
    for (int k = 0; k < Level_records; ++k) {
        if (level[k] == Wall) continue;
        const int x = k % Interior_columns, y = k / Interior_columns;
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    }
    Shape shape;
    if (x2 < 0) return shape;
    shape.width = x2 - x1 + 1;
    shape.height = y2 - y1 + 1;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) shape.At(x - x1, y - y1) = level[y * Interior_columns + x];
    return shape;
}

// The shape turned a quarter clockwise, and mirrored left to right.
Shape Turned(const Shape& s) {
    // The sizes are set first, as At reckons with the width. In a shape 2 high, (0,0) goes to
    // (1,0) and (0,1) to (0,0).
    Shape t;
    t.width = s.height;
    t.height = s.width;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) t.At(s.height - 1 - y, x) = s.At(x, y);
    return t;
}

Shape Mirrored(const Shape& s) {
    Shape m = s;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) m.At(s.width - 1 - x, y) = s.At(x, y);
    return m;
}

std::array<Shape, 8> Every_turn(const Shape& shape) {
    std::array<Shape, 8> turns;
    Shape s = shape;
    // Turns stand at the even places, their mirror images at the odd. A symmetrical shape appears
    // more than once, which changes neither a lookup nor the least.
    for (int i = 0; i < 4; ++i, s = Turned(s)) {
        turns[2 * i] = s;
        turns[2 * i + 1] = Mirrored(s);
    }
    return turns;
}

struct Shape_hash {
    std::size_t operator()(const Shape& s) const {
        std::size_t h = static_cast<std::size_t>(s.width * 31 + s.height);
        for (std::int32_t c : s.codes) h = h * 1000003u ^ static_cast<std::size_t>(c);
        return h;
    }
};

// The least of a shape's turns: the same for every turn of it.
Shape Canonical(const Shape& shape) {
    // Turning or mirroring a shape gives the same eight in another order, so the least does not
    // change.
    const std::array<Shape, 8> turns = Every_turn(shape);
    return *std::min_element(turns.begin(), turns.end());
}

}  // namespace

std::vector<int> Matching_rows(const Document& document, const Verdict_book& book,
                               const Level_filter& filter) {
    const std::string part = Lowered(filter.title);
    std::vector<int> rows;
    for (int row = 0; row < document.Level_count(); ++row) {
        const Records& level = document.Level(row);
        if (!part.empty() && Lowered(document.About(row).title).find(part) == std::string::npos)
            continue;
        const int boxes = Box_count(level);
        if (boxes < filter.min_boxes || boxes > filter.max_boxes) continue;
        // Looked up only for levels that the title and box tests have let through.
        const std::optional<Verdict> verdict = book.Find(level);
        if (Verdict_matches(verdict, filter.verdict) && Pushes_match(verdict, filter))
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> Same_board_rows(const Document& document, int row) {
    const std::array<Shape, 8> turns = Every_turn(Shape_of(document.Level(row)));
    std::vector<int> rows;
    for (int other = 0; other < document.Level_count(); ++other) {
        const Shape shape = Shape_of(document.Level(other));
        if (std::find(turns.begin(), turns.end(), shape) != turns.end()) rows.push_back(other);
    }
    return rows;
}

std::vector<int> Duplicate_rows(const Document& document) {
    std::unordered_map<Shape, std::vector<int>, Shape_hash> groups;
    groups.reserve(static_cast<std::size_t>(document.Level_count()));
    // Keeps the groups in the order of their first rows, which the map does not. The pointers hold
    // as the map grows, because rehashing an unordered_map does not move its elements. With rows 0
    // and 3 alike, 1 and 4 alike and 2 alone, the answer is 0, 3, 1, 4.
    std::vector<const std::vector<int>*> order;
    for (int row = 0; row < document.Level_count(); ++row) {
        auto [at, added] = groups.try_emplace(Canonical(Shape_of(document.Level(row))));
        at->second.push_back(row);
        if (added) order.push_back(&at->second);
    }
    std::vector<int> rows;
    for (const std::vector<int>* group : order)
        if (group->size() > 1) rows.insert(rows.end(), group->begin(), group->end());
    return rows;
}

}  // namespace tuko::editor
