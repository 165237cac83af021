#pragma once

#include <QImage>

namespace tuko::assets {

constexpr int tile_size = 50;

// The game's tiles side by side, in this order: floor, wall, box, goal, player and
// player on goal; every one opaque, all of them in one 16-colour palette. At scale 2
// or 3 (for the editor's scaled board) each tile is 100 or 150 pixels square, drawn
// anew at that size where the drawing allows and in blocks of pixels elsewhere.
QImage Tiles(int scale = 1);

// The empty board behind a level: 7 by 6 floor squares, of the tiles at `scale`.
QImage Background(int scale = 1);

}  // namespace tuko::assets
