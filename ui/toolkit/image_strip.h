#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <vector>

namespace tuko::toolkit {

// Equal-sized images cut from one strip, drawn by index; from a picture by
// name, at the scale a bitmap is drawn for, cut from the strip's render at
// that scale (see Render).
class Image_strip {
  public:
    Image_strip(const QImage& strip, int width, int height);
    // From the picture `name` (":/tiles.png") and its renders.
    Image_strip(const QString& name, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(Images(1).size()); }

    // Sizes bitmap to the list's images (in points, at its device pixel
    // ratio) and draws image n at (0, 0) over what it holds; an index without
    // an image draws nothing.
    void Draw(int n, QImage& bitmap) const;

  private:
    // The images at `scale`, cut on first use.
    const std::vector<QImage>& Images(int scale) const;
    void Cut(const QImage& strip, std::vector<QImage>& images) const;

    int width_, height_;
    QString name_;  // empty: one strip, for every scale
    mutable std::map<int, std::vector<QImage>> images_;
};

// A white rectangle with a black outline one point wide, from (left, top) up
// to but not including (right, bottom), in points.
void Rectangle(QImage& bitmap, int left, int top, int right, int bottom);

}  // namespace tuko::toolkit
