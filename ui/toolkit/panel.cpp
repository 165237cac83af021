#include "panel.h"

#include <QMouseEvent>

#include "guard.h"
#include "picture.h"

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
    if (OnClick && Is_click(this, event)) Guarded(OnClick);
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (OnClick && Is_click(this, event)) Guarded(OnClick);
}

}  // namespace tuko::toolkit
