#include "ui/toolkit/panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "ui/toolkit/picture.h"

namespace tuko::toolkit {

Panel::Panel(QWidget* parent, const QColor& colour) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, colour);  // the border line in the panel's colour
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (Is_click(this, event)) emit clicked();
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Opaque, in its parent's colour: a move then shifts what is already on
    // the screen, and only the strip it uncovers is painted anew.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::paintEvent(QPaintEvent* event) {
    // Drawn once into a picture, then copied piece by piece: a strip looks
    // exactly as it does in a full repaint, and costs no text layout.
    // At the screen's device pixel ratio, in the label's own font: a painter
    // on a pixmap starts with the application's.
    const qreal ratio = devicePixelRatioF();
    if (picture_.deviceIndependentSize() != QSizeF(size()) || picture_text_ != text() ||
        picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(palette().color(backgroundRole()));
        picture_text_ = text();
        QPainter painter(&picture_);
        painter.setFont(font());
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), text(), foregroundRole());
    }
    // The source in the picture's own pixels.
    const QRectF area(event->rect());
    QPainter(this).drawPixmap(area, picture_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void Label::changeEvent(QEvent* event) {
    // Whatever changes the look draws the picture anew.
    picture_ = {};
    QLabel::changeEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (Is_click(this, event)) emit clicked();
}

}  // namespace tuko::toolkit
