#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace tuko::toolkit {

// A picture: paints its bitmap at its top-left corner, unstretched, the same
// whether enabled or not (a disabled QLabel would grey it). Until it has a
// bitmap it is transparent. A bitmap with a device pixel ratio paints at its
// size in points, one pixel of it to one pixel of a screen of that ratio.
class Picture : public QWidget {
    Q_OBJECT

  public:
    explicit Picture(QWidget* parent);

    const QImage& Bitmap() const { return bitmap_; }
    void Set_bitmap(const QImage& bitmap);
    // The picture `name` (":/title.png"), from its render for the screen's
    // pixel ratio (see Render), chosen anew when the ratio changes.
    void Set_picture(const QString& name);

  signals:
    // A click with the left button, released inside.
    void clicked();

  protected:
    QImage& Mutable_bitmap() { return bitmap_; }
    // The scale the bitmap was drawn for (see Render_scale).
    int Drawn_scale() const { return drawn_scale_; }
    // Draws the bitmap anew for `scale`, when painting finds the screen's
    // ratio asking for another than it was drawn for.
    virtual void Draw_at(int scale);
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage bitmap_;
    QString name_;  // the picture's, if set by name
    int drawn_scale_ = 1;
};

// Whether a release of the left button inside a widget makes a click.
bool Is_click(QWidget* widget, QMouseEvent* event);

}  // namespace tuko::toolkit
