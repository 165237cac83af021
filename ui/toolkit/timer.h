#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace tuko::toolkit {

// A timer that, asked to be as active as it already is, changes nothing: a
// running timer keeps its interval going instead of starting it over.
class Timer : public QObject {
    Q_OBJECT

  public:
    Timer(int interval_ms, std::function<void()> on_timer, QObject* parent = nullptr);

    bool Active() const { return timer_.isActive(); }
    void Set_active(bool active);
    int Interval() const { return timer_.interval(); }
    int Remaining_ms() const { return timer_.remainingTime(); }

  private:
    QTimer timer_;
};

}  // namespace tuko::toolkit
