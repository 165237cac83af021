/*
 * Runs a handler through Guarded at each timeout of a QTimer it owns.
 */
#include "ui/toolkit/timer.h"

#include "ui/toolkit/guard.h"

namespace tuko::toolkit {

Timer::Timer(int interval_ms, std::function<void()> on_timer, QObject* parent) : QObject(parent) {
    timer_.setInterval(interval_ms);
    // Qt's default coarse type may stray by 5% of the interval, which would make short ticks
    // uneven.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this,
                     [handler = std::move(on_timer)] { Guarded(handler); });
}

void Timer::Set_active(bool active) {
    if (active == timer_.isActive()) return;
    if (active)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace tuko::toolkit
