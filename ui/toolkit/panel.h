#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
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

// A text label that takes clicks: plain text, no frame, opaque in its
// palette's window colour (by default its parent's), and cheap to move.
class Label : public QLabel {
  public:
    explicit Label(QWidget* parent);
    std::function<void()> OnClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPixmap picture_;  // the label as drawn, for its text and size
    QString picture_text_;
};

}  // namespace tuko::toolkit
