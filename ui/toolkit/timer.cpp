#include "ui/toolkit/timer.h"

#include <QPixmapCache>

#include "ui/toolkit/guard.h"

namespace tuko::toolkit {

Timer::Timer(int interval_ms, std::function<void()> on_timer, QObject* parent) : QObject(parent) {
    timer_.setInterval(interval_ms);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this,
                     [handler = std::move(on_timer)] { Guarded(handler); });
}

void Timer::Set_enabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void Send_window_updates_by_socket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void Quiet_at_rest() {
    QPixmapCache::setCacheLimit(0);
}

}  // namespace tuko::toolkit
