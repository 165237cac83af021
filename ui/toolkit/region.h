#pragma once

#include <QRegion>
#include <QWidget>

#include "ui/toolkit/window_system.h"

namespace tuko::toolkit {

// Regions from a bounding box (left, top) to (right, bottom), right and bottom
// excluded, in the window's own coordinates: its top-left corner, menu bar included.
inline QRegion Rect_region(int left, int top, int right, int bottom) {
    return QRegion(left, top, right - left, bottom - top);
}
inline QRegion Ellipse_region(int left, int top, int right, int bottom) {
    return QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
}

// Only the inside of the region shows of the window from now on, on the
// screen at once: the shape is sent to the window system with the call. A
// region that holds the whole window leaves it unshaped, which shows the same:
// window managers treat a shaped window as one that draws its own frame (KWin
// never decorates it, and one that takes the window in later, after a restart
// or a replacement, leaves it bare), so a window is shaped only while its
// shape cuts something off.
inline void Set_window_shape(QWidget* window, const QRegion& region) {
    window->winId();  // the native window exists from here on
    if (QRegion(window->rect()).subtracted(region).isEmpty())
        window->clearMask();
    else
        window->setMask(region);
    // A move there and back, once the frame is known (Qt would put the frame
    // where the window was before it): nothing else changes.
    if (window->frameGeometry() != window->geometry() && Shape_needs_configure()) {
        const QRect area = window->geometry();
        window->setGeometry(area.translated(1, 0));
        window->setGeometry(area);
    }
    Send_to_window_system();
}

}  // namespace tuko::toolkit
