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
// the window closes by itself once the circle is gone. What it does shows in
// the window's mask.
class Window_shape : public QObject {
    Q_OBJECT

  public:
    // One circle a tick.
    static constexpr int Tick_ms = 50;

    // A child of `window`, named "window_shape".
    explicit Window_shape(QWidget& window);

    // Start values from the window's size and the close guard up; the window
    // is shrunk to its top-left pixel once the window manager has taken it in
    // (it keeps its frame so). The window must have its final size.
    void Set_up();
    // The opening begins, once the window is shrunk.
    void Start();
    // One step: the next circle, or the end of the opening or of the closing.
    void Tick();
    // Whether a circle is still to come (the timer runs).
    bool Running() const { return timer_.Active(); }
    // Whether a request to close is still refused.
    bool Guarding() const { return closing_guard_; }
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
    void Adopted();

    bool closing_guard_ = false;
    bool adopted_ = false, start_asked_ = false;
    std::int32_t centre_x_ = 0, centre_y_ = 0;  // in the window's own coordinates
    std::int32_t radius_x_ = 0, radius_y_ = 0;  // the radii of the next circle
    std::int32_t step_ = 0;                     // +10 while opening, -10 from then on
    toolkit::Timer timer_;
};

}  // namespace tuko
