#pragma once

#include "tools/make-assets/gif_writer.h"

namespace tuko::assets {

// The about box's animation, 311 x 57: the game's name in thick metallic letters turns
// about its horizontal axis from edge on to face on and away again, then the credit
// line does the same. At scale 2 the same drawn twice as fine.
Animation Banner(int scale = 1);

}  // namespace tuko::assets
