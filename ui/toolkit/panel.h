#pragma once

#include <QFrame>
#include <QLabel>
#include <functional>

namespace tuko::toolkit {

// A panel: a plain coloured area with a single-line border that takes clicks.
class Panel : public QFrame {
  public:
    Panel(QWidget* parent, const QColor& colour);
    std::function<void()> OnClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text label that takes clicks.
class Label : public QLabel {
  public:
    explicit Label(QWidget* parent);
    std::function<void()> OnClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tuko::toolkit
