#pragma once

#include <QImage>

namespace tuko::assets {

// The picture shown before the first level, 350 x 300: the game's name arched over a
// pyramid of crates between two figures, on a plank floor. At scale 2 or 3 (for
// screens of that many pixels a point) the same picture drawn anew that much finer.
QImage Title(int scale = 1);

}  // namespace tuko::assets
