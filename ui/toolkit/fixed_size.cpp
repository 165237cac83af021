#include "ui/toolkit/fixed_size.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tuko::toolkit {

namespace {

void Fit_to_screen_scale(QWidget& window) {
    QWindow* handle = window.windowHandle();
    const QSize size = window.minimumSize();
    // Qt passes a limit on to the window manager only when it changes: each
    // is let go and set again, then converted at the new scale.
    handle->setMinimumSize(QSize(0, 0));
    handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    handle->setMinimumSize(size);
    handle->setMaximumSize(window.maximumSize());
    handle->resize(size);
}

}  // namespace

void Keep_fixed_size_across_scales(QWidget* window) {
    window->winId();
    QObject::connect(window->windowHandle(), &QWindow::screenChanged, window,
                     [window] { Fit_to_screen_scale(*window); });
}

}  // namespace tuko::toolkit
