#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tuko::toolkit {

// A timer whose Enabled set to the value it already has changes nothing: a
// running timer keeps its interval going instead of starting it over.
class Timer : public QObject {
  public:
    Timer(int interval_ms, std::function<void()> on_timer, QObject* parent = nullptr);

    bool Enabled() const { return timer_.isActive(); }
    void Set_enabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    int Remaining_ms() const { return timer_.remainingTime(); }

  private:
    QTimer timer_;
};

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
