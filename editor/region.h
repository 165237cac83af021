#pragma once

// A rectangle of squares on the board and what the editor does with it:
// copy it, put a copy elsewhere, move it, mirror or fill it; and the flood
// fill of a run of floor. Every one returns the new level, for the document
// to take as one edit. A level keeps at most one start square: one brought
// in by a copy or a move wins over the others, as drawing one does.

#include <cstdint>
#include <vector>

#include "game/record_codec.h"

namespace tuko::editor {

// Columns x..x+width-1 and rows y..y+height-1 of the 7 x 6 interior, counted from 0.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Region&) const = default;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Holds(int square) const;
};

// The rectangle with corners at squares `a` and `b` (in any order).
Region Region_between(int a, int b);
// The part of `region` inside the board.
Region Clipped(Region region);

// The squares of a region, row by row: what Copy keeps and Paste puts down.
struct Piece {
    int width = 0, height = 0;
    std::vector<std::int32_t> codes;
    bool operator==(const Piece&) const = default;
};

Piece Copy_region(const Records& level, const Region& region);
// The piece with its top-left square at column x, row y; what falls outside the board is left out.
Records Paste_piece(const Records& level, const Piece& piece, int x, int y);
// The squares move by (dx, dy), leaving floor where they were.
Records Move_region(const Records& level, const Region& region, int dx, int dy);
Records Mirror_region_left_right(const Records& level, const Region& region);
Records Mirror_region_top_bottom(const Records& level, const Region& region);
// Fills draw any code but the start square, which is one to a level: a fill
// with it leaves the level as it was.
Records Fill_region(const Records& level, const Region& region, std::int32_t code);
// The floor joined to `square` side by side becomes `code`; a square that is
// not floor leaves the level as it was.
Records Flood_fill(const Records& level, int square, std::int32_t code);

}  // namespace tuko::editor
