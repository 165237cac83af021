#pragma once

#include <QImage>

namespace tuko::assets {

// The picture shown before the first level, 350 x 300: the game's name arched over a
// pyramid of crates between two figures, on a plank floor.
QImage Title();

}  // namespace tuko::assets
