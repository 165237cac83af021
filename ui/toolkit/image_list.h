#pragma once

#include <QImage>
#include <vector>

namespace tuko::toolkit {

// Equal-sized images cut from one strip, drawn by index.
class Image_list {
  public:
    Image_list(const QImage& strip, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Sizes bitmap to the list's images and draws image n at (0, 0) over what
    // it holds; an index without an image draws nothing.
    void Draw(int n, QImage& bitmap) const;

  private:
    int width_, height_;
    std::vector<QImage> images_;
};

// A white rectangle with a black outline one pixel wide, from (left, top) up
// to but not including (right, bottom).
void Rectangle(QImage& bitmap, int left, int top, int right, int bottom);

}  // namespace tuko::toolkit
