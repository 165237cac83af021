/*
 * Steps a window's mask through growing, then shrinking ellipses, and closes the window at the
 * end. Set_up comes first; the timer then starts once both Adopted and Start have run, in either
 * order. The sign of step_ carries the phase from one tick to the next.
 */
#include "ui/window_shape.h"

#include "ui/toolkit/region.h"
#include "ui/toolkit/window_system.h"

namespace tuko {

Window_shape::Window_shape(QWidget& window)
    : QObject(&window), window_(window), timer_(Tick_ms, [this] { Tick(); }) {
    setObjectName("window_shape");
}

void Window_shape::Set_up() {
    closing_guard_ = true;
    centre_x_ = window_.width() / 2;
    centre_y_ = window_.height() / 2;
    radius_x_ = 0;
    radius_y_ = 0;
    step_ = 10;
    radius_x_ += step_;
    radius_y_ += step_;
    toolkit::When_adopted(&window_, [this] { Adopted(); });
}

void Window_shape::Adopted() {
    toolkit::Set_window_shape(&window_, toolkit::Rect_region(0, 0, 1, 1));
    adopted_ = true;
    if (start_asked_) timer_.Set_active(true);
}

void Window_shape::Start() {
    start_asked_ = true;
    if (adopted_) timer_.Set_active(true);
}

void Window_shape::Tick() {
    // In a window 200 wide centre_x_ is 100: radii 10 to 190 are drawn, 200 ends the opening, and
    // closing starts from 190.
    if (centre_x_ + 90 < radius_x_ || radius_x_ < 10) {
        timer_.Set_active(false);
        if (closing_guard_ && radius_x_ < 10) {
            // Lowered before close(), or Close_requested would refuse this request too.
            closing_guard_ = false;
            window_.close();
        }
        step_ = -10;
        radius_x_ += step_;
        radius_y_ += step_;
    } else {
        toolkit::Set_window_shape(
            &window_, toolkit::Ellipse_region(centre_x_ - radius_x_, centre_y_ - radius_y_,
                                              centre_x_ + radius_x_, centre_y_ + radius_y_));
        radius_x_ += step_;
        radius_y_ += step_;
    }
}

void Window_shape::Close_requested(bool& can_close) {
    if (closing_guard_) {
        can_close = false;
        if (adopted_) timer_.Set_active(true);  // else the opening comes first
    }
}

}  // namespace tuko
