#pragma once

#include <QKeyEvent>
#include <cstdint>

#include "game/moves.h"

namespace tuko::toolkit {

// The rules' key code of a key event: the arrows are the rules' arrow keys;
// other keys give 0, which the rules ignore.
inline std::uint16_t Key_code(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
            return Arrow_left;
        case Qt::Key_Up:
            return Arrow_up;
        case Qt::Key_Right:
            return Arrow_right;
        case Qt::Key_Down:
            return Arrow_down;
        default:
            return 0;
    }
}

}  // namespace tuko::toolkit
