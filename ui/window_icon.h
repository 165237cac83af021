#pragma once

#include <QIcon>

namespace tuko {

// The game's icon for its windows: the 32-pixel standing figure of the window's own
// icon, with the desktop icon's other sizes beside it, so that a task switcher or a
// HiDPI taskbar asking for a larger one gets a picture drawn at that size.
QIcon Game_window_icon();

}  // namespace tuko
