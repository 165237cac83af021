/*
 * Edits a level by rectangles, or by connected floor in Flood_fill, each time giving back a new
 * level and leaving the one passed in as it was. What reaches outside the interior is clipped or
 * skipped, so callers may pass such regions. Move_region is put together from Copy_region and
 * Fill_region, and both moving and pasting end in With_one_start, which settles the start square.
 */
#include "editor/region.h"

#include <algorithm>

#include "game/board.h"

namespace tuko::editor {

namespace {

int At(int x, int y) {
    return y * Interior_columns + x;
}

bool Inside(int x, int y) {
    return x >= 0 && x < Interior_columns && y >= 0 && y < Interior_rows;
}

// A start square put down by the piece wins: the level's others become floor.
Records With_one_start(Records level, const Records& before, const Region& written) {
    // Clears a start that stood there before and was not just written over; a piece without a
    // start leaves the level's own in place.
    bool new_start = false;
    for (int k = 0; k < Level_records; ++k)
        new_start = new_start || (written.Holds(k) && level[k] == Start);
    if (!new_start) return level;
    for (int k = 0; k < Level_records; ++k)
        if (!written.Holds(k) && level[k] == Start && before[k] == Start) level[k] = Floor;
    return level;
}

}  // namespace

bool Region::Holds(int square) const {
    const int sx = square % Interior_columns, sy = square / Interior_columns;
    return sx >= x && sx < x + width && sy >= y && sy < y + height;
}

Region Region_between(int a, int b) {
    const int ax = a % Interior_columns, ay = a / Interior_columns;
    const int bx = b % Interior_columns, by = b / Interior_columns;
    return {std::min(ax, bx), std::min(ay, by), std::abs(ax - bx) + 1, std::abs(ay - by) + 1};
}

Region Clipped(Region region) {
    // The edges are clamped first and the size taken from them: x -2 and width 4 give x 0 and
    // width 2. A region wholly outside comes out empty.
    const int x1 = std::clamp(region.x, 0, Interior_columns);
    const int y1 = std::clamp(region.y, 0, Interior_rows);
    const int x2 = std::clamp(region.x + region.width, 0, Interior_columns);
    const int y2 = std::clamp(region.y + region.height, 0, Interior_rows);
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

Piece Copy_region(const Records& level, const Region& region) {
    const Region r = Clipped(region);
    Piece piece{r.width, r.height, {}};
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) piece.codes.push_back(level[At(x, y)]);
    return piece;
}

// The corner (x, y) may be negative; squares that fall outside are dropped. piece.codes has to
// hold width x height codes, row by row, as Copy_region makes them.
Records Paste_piece(const Records& level, const Piece& piece, int x, int y) {
    Records out = level;
    for (int py = 0; py < piece.height; ++py)
        for (int px = 0; px < piece.width; ++px)
            if (Inside(x + px, y + py))
                out[At(x + px, y + py)] = piece.codes[py * piece.width + px];
    return With_one_start(out, level, Clipped({x, y, piece.width, piece.height}));
}

Records Move_region(const Records& level, const Region& region, int dx, int dy) {
    const Region r = Clipped(region);
    // Copied before the old place is cleared, so that the old and new places may overlap. What
    // moves past the edge is lost.
    const Piece piece = Copy_region(level, r);
    const Records cleared = Fill_region(level, r, Floor);
    Records out = cleared;
    for (int py = 0; py < piece.height; ++py)
        for (int px = 0; px < piece.width; ++px)
            if (Inside(r.x + dx + px, r.y + dy + py))
                out[At(r.x + dx + px, r.y + dy + py)] = piece.codes[py * piece.width + px];
    return With_one_start(out, cleared, Clipped({r.x + dx, r.y + dy, r.width, r.height}));
}

Records Mirror_region_left_right(const Records& level, const Region& region) {
    const Region r = Clipped(region);
    // Read from level and written to out, so no square is read after it was changed.
    Records out = level;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            out[At(r.x + r.width - 1 - (x - r.x), y)] = level[At(x, y)];
    return out;
}

Records Mirror_region_top_bottom(const Records& level, const Region& region) {
    const Region r = Clipped(region);
    Records out = level;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            out[At(x, r.y + r.height - 1 - (y - r.y))] = level[At(x, y)];
    return out;
}

Records Fill_region(const Records& level, const Region& region, std::int32_t code) {
    // A fill could put down several starts, so Start changes nothing.
    if (code == Start) return level;
    const Region r = Clipped(region);
    Records out = level;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) out[At(x, y)] = code;
    return out;
}

Records Flood_fill(const Records& level, int square, std::int32_t code) {
    // The range is tested before the square is read. Floor as the code is turned away because
    // painted squares would still look unpainted, and the loop below could go on for ever.
    if (square < 0 || square >= Level_records || level[square] != Floor || code == Floor ||
        code == Start)
        return level;
    Records out = level;
    std::vector<int> todo{square};
    out[square] = code;
    while (!todo.empty()) {
        const int k = todo.back();
        todo.pop_back();
        const int x = k % Interior_columns, y = k / Interior_columns;
        // Neighbours go by column and row, not by number: 6 ends the first row and 7 begins the
        // next, and Inside keeps them apart.
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (!Inside(nx, ny) || out[At(nx, ny)] != Floor) continue;
            // Painted as it is queued, so no square is queued twice.
            out[At(nx, ny)] = code;
            todo.push_back(At(nx, ny));
        }
    }
    return out;
}

}  // namespace tuko::editor
