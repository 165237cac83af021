#pragma once

// A level turned as a whole: mirrored, or shifted by one square with what
// leaves one side coming back on the other, so that nothing is lost and
// every turn can be taken back by its opposite.

#include "game/record_codec.h"

namespace tuko::editor {

Records Mirrored_left_right(const Records& level);
Records Mirrored_top_bottom(const Records& level);
// Every square moved by (dx, dy) squares, wrapping round the 7 x 6 interior.
Records Shifted(const Records& level, int dx, int dy);

}  // namespace tuko::editor
