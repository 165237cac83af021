/*
 * Cuts strips into equal images measured in points and paints them by index. Draw derives a scale
 * from the bitmap's pixel ratio and gets that scale's images from Images, which cuts them from the
 * named picture's render on first use and keeps them; a strip passed in as an image is cut once
 * and serves every scale.
 */
#include "ui/toolkit/image_strip.h"

#include <QPainter>

#include "ui/toolkit/render.h"

namespace tuko::toolkit {

Image_strip::Image_strip(const QImage& strip, int width, int height)
    : width_(width), height_(height) {
    Cut(strip, images_[1]);
}

Image_strip::Image_strip(const QString& name, int width, int height)
    : width_(width), height_(height), name_(name) {}

void Image_strip::Cut(const QImage& strip, std::vector<QImage>& images) const {
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int scale = qRound(strip.devicePixelRatio());
    // From points to the strip's own pixels: a width of 16 at scale 2 steps by 32.
    const int width = width_ * scale, height = height_ * scale;
    for (int x = 0; x + width <= argb.width(); x += width) {
        images.push_back(argb.copy(x, 0, width, height));
        images.back().setDevicePixelRatio(scale);
    }
}

const std::vector<QImage>& Image_strip::Images(int scale) const {
    if (name_.isEmpty()) return images_[1];
    // References into a map stay valid when other scales are added later.
    std::vector<QImage>& images = images_[scale];
    if (images.empty()) Cut(Render(name_, scale), images);
    return images;
}

void Image_strip::Draw(int n, QImage& bitmap) const {
    const qreal ratio = bitmap.devicePixelRatio();
    if (bitmap.deviceIndependentSize() != QSizeF(width_, height_)) {
        QImage sized(QSize(width_, height_) * ratio, QImage::Format_ARGB32_Premultiplied);
        sized.setDevicePixelRatio(ratio);
        sized.fill(Qt::transparent);
        QPainter(&sized).drawImage(0, 0, bitmap);
        bitmap = sized;
    }
    const auto& images = Images(Render_scale(ratio));
    if (n < 0 || n >= static_cast<int>(images.size())) return;
    QPainter painter(&bitmap);
    // The target is in points, so an image of scale 2 still fills the same area at ratio 1.5.
    painter.drawImage(QRectF(0, 0, width_, height_), images[n]);
}

void Rectangle(QImage& bitmap, int left, int top, int right, int bottom) {
    // Filled rather than outlined: a pen one point wide covers whole pixels
    // at every ratio.
    QPainter painter(&bitmap);
    painter.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
    painter.fillRect(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2), Qt::white);
}

}  // namespace tuko::toolkit
