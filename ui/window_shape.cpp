#include "ui/window_shape.h"

#include "ui/toolkit/region.h"

namespace tuko {

Window_shape::Window_shape(QWidget& window)
    : Shape_timer(50, [this] { Shape_tick(); }), window_(window) {}

void Window_shape::Set_up() {
    Closing_guard = true;
    Iris_cx = window_.width() / 2;
    Iris_cy = window_.height() / 2;
    Iris_rx = 0;
    Iris_ry = 0;
    Iris_step = 10;
    toolkit::Set_window_shape(&window_, toolkit::Rect_region(0, 0, 1, 1));
    Iris_rx += Iris_step;
    Iris_ry += Iris_step;
}

void Window_shape::Start() {
    Shape_timer.Set_enabled(true);
}

void Window_shape::Shape_tick() {
    if (Iris_cx + 90 < Iris_rx || Iris_rx < 10) {
        Shape_timer.Set_enabled(false);
        if (Closing_guard && Iris_rx < 10) {
            Closing_guard = false;
            window_.close();
        }
        Iris_step = -10;
        Iris_rx += Iris_step;
        Iris_ry += Iris_step;
    } else {
        toolkit::Set_window_shape(&window_,
                                  toolkit::Ellipse_region(Iris_cx - Iris_rx, Iris_cy - Iris_ry,
                                                          Iris_cx + Iris_rx, Iris_cy + Iris_ry));
        Iris_rx += Iris_step;
        Iris_ry += Iris_step;
    }
}

void Window_shape::Close_requested(bool& can_close) {
    if (Closing_guard) {
        can_close = false;
        Shape_timer.Set_enabled(true);
    }
}

}  // namespace tuko
