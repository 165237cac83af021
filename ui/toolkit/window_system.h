#pragma once

#include <QString>

class QWidget;

namespace tuko::toolkit {

// Sends what Qt has queued for the window system (a new window shape, say) at
// once. Qt's X11 connection keeps requests in a buffer until its event loop
// next flushes it, which may be only at the next input event: an animation
// that changes the shape every tick would reach the screen in jumps.
void Send_to_window_system();

// The name of the window's icon, which task switchers and icon boxes show:
// both the X11 property WM_ICON_NAME and the desktops' _NET_WM_ICON_NAME (Qt
// sets only the latter).
void Set_icon_name(QWidget* window, const QString& name);

}  // namespace tuko::toolkit
