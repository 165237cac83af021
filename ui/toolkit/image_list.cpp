/*
 * Cuts a strip into equal images once, on construction, and paints them by index onto a caller's
 * bitmap.
 */
#include "ui/toolkit/image_list.h"

#include <QPainter>

namespace tuko::toolkit {

Image_list::Image_list(const QImage& strip, int width, int height)
    : width_(width), height_(height) {
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Columns left over at the right are dropped: a strip 50 wide cut at 16 gives three images.
    for (int x = 0; x + width <= argb.width(); x += width)
        images_.push_back(argb.copy(x, 0, width, height));
}

void Image_list::Draw(int n, QImage& bitmap) const {
    if (bitmap.width() != width_ || bitmap.height() != height_) {
        QImage sized(width_, height_, QImage::Format_ARGB32_Premultiplied);
        sized.fill(Qt::transparent);
        QPainter(&sized).drawImage(0, 0, bitmap);
        bitmap = sized;
    }
    if (n < 0 || n >= Count()) return;
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, images_[n]);
}

void Rectangle(QImage& bitmap, int left, int top, int right, int bottom) {
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The pen adds one pixel to the width and height: left 0 and right 10 cover columns 0 to 9.
    painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

}  // namespace tuko::toolkit
