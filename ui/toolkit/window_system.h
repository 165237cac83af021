#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tuko::toolkit {

// Sends what Qt has queued for the window system (a new window shape, say) at
// once. Qt's X11 connection keeps requests in a buffer until its event loop
// next flushes it, which may be only at the next input event: an animation
// that changes the shape every tick would reach the screen in jumps.
void Send_to_window_system();

// Whether a window's new shape must be followed by a configure of the window
// for the screen to show it: MATE's window manager, compositing, keeps
// painting the picture it took of a shaped window (black where the window was
// cut off) until the window is moved or resized, whatever its shape becomes.
bool Shape_needs_configure();

// Runs `adopted` once, as soon as the window manager has taken the window in:
// at its ReparentNotify (a reparenting window manager has put it into its
// frame), or at its MapNotify where none reparents it. Window managers such as
// xfwm4 and icewm leave a window that is already shaped when they take it in
// without a frame for good; shaped from here on, it keeps its frame. Before
// Qt sees the event: the window is not painted yet. At once where the
// platform is not X11. Call before the window is first shown.
void When_adopted(QWidget* window, std::function<void()> adopted);

// The name of the window's icon, which task switchers and icon boxes show:
// both the X11 property WM_ICON_NAME and the desktops' _NET_WM_ICON_NAME (Qt
// sets only the latter).
void Set_icon_name(QWidget* window, const QString& name);

// Before the application exists: its windows reach the X server through the
// socket, not shared memory. Their updates are small (a banner frame, a strip
// of text), and a shared-memory update has to wait for the server's answer
// before the next paint: one more wake-up each time.
void Send_window_updates_by_socket();

// Switches off what Qt itself would run while nothing on the screen changes:
// the cache of the style's drawings is trimmed on a 30-second timer for as long
// as it holds anything, so the program would never sleep for good. The style
// draws those few pieces anew instead. Call once the application exists.
void Quiet_at_rest();

}  // namespace tuko::toolkit
