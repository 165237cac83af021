#pragma once

class QWidget;

namespace tuko::toolkit {

// Keeps a window of one size that size in points on every screen. Qt tells
// the window manager the smallest and largest size a window may take in the
// pixels of the screen it is on, and tells it once: moved to a screen of
// another scale, the window keeps its old size in pixels (the window manager
// holds it there), its content drawn at the new scale and cut off. Here the
// window tells its size again, in the new screen's pixels, whenever it
// changes screens, and asks for it. Creates the window's native window.
void Keep_fixed_size_across_scales(QWidget* window);

}  // namespace tuko::toolkit
