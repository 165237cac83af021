#pragma once

#include <QImage>
#include <QWidget>

namespace tuko::toolkit {

// A picture: paints its bitmap at its top-left corner, unstretched, the same
// whether enabled or not (a disabled QLabel would grey it). Until it has a
// bitmap it is transparent.
class Picture : public QWidget {
    Q_OBJECT

  public:
    explicit Picture(QWidget* parent);

    const QImage& Bitmap() const { return bitmap_; }
    void Set_bitmap(const QImage& bitmap);

  signals:
    // A click with the left button, released inside.
    void clicked();

  protected:
    QImage& Mutable_bitmap() { return bitmap_; }
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage bitmap_;
};

// Whether a release of the left button inside a widget makes a click.
bool Is_click(QWidget* widget, QMouseEvent* event);

}  // namespace tuko::toolkit
