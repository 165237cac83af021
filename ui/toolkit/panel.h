#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace tuko::toolkit {

// A panel: a plain coloured area with a single-line border that takes clicks.
class Panel : public QFrame {
    Q_OBJECT

  public:
    Panel(QWidget* parent, const QColor& colour);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text label that takes clicks: plain text, no frame, opaque in its
// palette's window colour (by default its parent's), and cheap to move.
class Label : public QLabel {
    Q_OBJECT

  public:
    explicit Label(QWidget* parent);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPixmap picture_;  // the label as drawn, for its text and size
    QString picture_text_;
};

}  // namespace tuko::toolkit
