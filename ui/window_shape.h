#pragma once

#include <QObject>
#include <QWidget>
#include <cstdint>

#include "ui/toolkit/guard.h"
#include "ui/toolkit/timer.h"

namespace tuko {

// The window-shape animation of the main window: it opens as a circle that
// grows from the window's centre and closes as one that shrinks back into it.
// The close guard refuses the first request to close and starts the closing;
// the window closes by itself once the circle is gone.
class Window_shape : public QObject {
  public:
    explicit Window_shape(QWidget& window);

    bool Closing_guard = false;
    std::int32_t Iris_cx = 0, Iris_cy = 0;  // the centre, in the window's own coordinates
    std::int32_t Iris_rx = 0, Iris_ry = 0;  // the radii of the next circle
    std::int32_t Iris_step = 0;             // +10 while opening, -10 from then on
    toolkit::Timer Shape_timer;             // 50 ms, one circle a tick

    // Start values from the window's size, and the window shrunk to its
    // top-left pixel. The window must have its final size.
    void Set_up();
    // The opening begins.
    void Start();
    void Shape_tick();
    // The close query: every request to close the window comes here.
    void Close_requested(bool& can_close);

    // The session manager's query before a shutdown or log-off: a close request
    // like the others, refused (manager.cancel()) while the guard holds. Qt
    // connects it for QSessionManager, which only Qt can make; tests give it a
    // stand-in with the same cancel().
    template <typename Manager>
    void Shutdown_query(Manager& manager) {
        bool can_close = true;
        toolkit::Guarded([&] { Close_requested(can_close); });
        if (!can_close) manager.cancel();
    }

  private:
    QWidget& window_;
};

}  // namespace tuko
