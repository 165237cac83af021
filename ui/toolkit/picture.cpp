#include "ui/toolkit/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace tuko::toolkit {

bool Is_click(QWidget* widget, QMouseEvent* event) {
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::Set_bitmap(const QImage& bitmap) {
    // Kept in a format the screen takes as it is: drawing a picture of a
    // palette converts it on every paint, on a pool of threads that then
    // lingers and wakes the idle program half a minute later to end them.
    bitmap_ = bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    update();
}

void Picture::paintEvent(QPaintEvent* event) {
    if (bitmap_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), bitmap_, event->rect());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (Is_click(this, event)) emit clicked();
}

}  // namespace tuko::toolkit
