#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace tuko::toolkit {

// The virtual-key code of a key event: the arrows are 37 to 40; other keys
// give codes that the rules ignore.
inline std::uint16_t Virtual_key(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        default:
            return 0;
    }
}

}  // namespace tuko::toolkit
