/*
 * Paints a one-pixel frame in two palette colours and lets mouse events through to what lies
 * beneath.
 */
#include "ui/toolkit/sunken_frame.h"

#include <QPainter>

namespace tuko::toolkit {

Sunken_frame::Sunken_frame(QWidget* parent, Shape shape) : QWidget(parent), shape_(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Sunken_frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // An outline covers one pixel more than its size: 10 wide gives r = 9, light on 1 to 9, shadow
    // on 0 to 8.
    const int r = width() - 1, b = height() - 1;
    if (shape_ == Etched) {
        // A shadow rectangle with a highlight rectangle one pixel right and below.
        p.setPen(light);
        p.drawRect(1, 1, r - 1, b - 1);
        // Drawn second, so shadow wins where they cross.
        p.setPen(shadow);
        p.drawRect(0, 0, r - 1, b - 1);
        return;
    }
    p.setPen(shadow);
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.setPen(light);
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
}

}  // namespace tuko::toolkit
