#pragma once

#include <QImage>

namespace tuko::assets {

constexpr int tile_size = 50;

// The game's tiles side by side, in this order: floor, wall, box, goal, player and
// player on goal; every one opaque, all of them in one 16-colour palette.
QImage Tiles();

// The empty board behind a level: 7 by 6 floor squares.
QImage Background();

}  // namespace tuko::assets
