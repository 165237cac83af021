#pragma once

class QWidget;

namespace tuko::toolkit {

// Shows `box` in front of `owner` and keeps it there: the window manager is
// told that the box belongs to the owner (a transient window), so a click on
// the owner does not bury it.
void Show_in_front(QWidget* box, QWidget* owner);

// Handles events in a nested loop as long as `window` is visible, that is
// until it is hidden. A minimized window is still visible: the window manager
// unmapping it does not end the wait. The loop sleeps between events: no busy
// waiting.
void Wait_until_hidden(QWidget* window);

}  // namespace tuko::toolkit
