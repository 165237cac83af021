#include "ui/toolkit/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/toolkit/render.h"

namespace tuko::toolkit {

bool Is_click(QWidget* widget, QMouseEvent* event) {
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// Kept in a format the screen takes as it is: drawing a picture of a palette
// converts it on every paint, on a pool of threads that then lingers and
// wakes the idle program half a minute later to end them.
QImage For_screen(const QImage& bitmap) {
    return bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
}

}  // namespace

void Picture::Set_bitmap(const QImage& bitmap) {
    bitmap_ = For_screen(bitmap);
    name_.clear();
    drawn_scale_ = Render_scale(devicePixelRatioF());
    update();
}

void Picture::Set_picture(const QString& name) {
    name_ = name;
    Draw_at(Render_scale(devicePixelRatioF()));
    update();
}

void Picture::Draw_at(int scale) {
    drawn_scale_ = scale;
    if (!name_.isEmpty()) bitmap_ = For_screen(Render(name_, scale));
}

void Picture::paintEvent(QPaintEvent* event) {
    const int scale = Render_scale(devicePixelRatioF());
    if (scale != drawn_scale_) Draw_at(scale);
    if (bitmap_.isNull()) return;
    QPainter painter(this);
    // The source in the bitmap's own pixels.
    const qreal ratio = bitmap_.devicePixelRatio();
    const QRectF area(event->rect());
    // A render of another ratio than the screen's (1.5, say) resized smoothly.
    if (ratio != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, bitmap_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (Is_click(this, event)) emit clicked();
}

}  // namespace tuko::toolkit
