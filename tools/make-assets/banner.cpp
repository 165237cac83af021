#include "tools/make-assets/banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/make-assets/font.h"
#include "tools/make-assets/wood.h"

namespace tuko::assets {

namespace {

constexpr int width = 311;
constexpr int height = 57;
constexpr int frames_per_line = 25;
constexpr double depth = 6;  // how far the letters stand out, in pixels
// Seen a little from the right, so the sides show even when the letters face us.
constexpr double slant = 0.5;

// A line of text centred on (0, 0), as large as fits the banner.
QPainterPath Line(const QString& text, double max_height) {
    QPainterPath path;
    path.addText(0, 0, Bold_font(100), text);
    const QRectF box = path.boundingRect();
    const double scale =
        std::min((width - 8 - depth * slant) / box.width(), max_height / box.height());
    QTransform fit;
    fit.scale(scale, scale);
    fit.translate(-box.center().x(), -box.center().y());
    return fit.map(path);
}

// The letters turned by `angle` about the horizontal axis through their middle, seen
// from straight ahead: the face shrinks by cos(angle), the sides show by sin(angle).
// Drawn `scale` times finer.
QImage Frame(const QPainterPath& line, double angle, int scale) {
    // Premultiplied, so that Qt never divides by alpha while drawing (see
    // Straight_colours).
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) painter.scale(scale, scale);
    painter.translate((width - depth * slant) / 2.0, height / 2.0);

    const double squash = std::max(std::abs(std::cos(angle)), 0.035);
    const double rise = std::sin(angle);
    const QRectF box = line.boundingRect();
    const QPainterPath face = QTransform::fromScale(1, squash).map(line);

    // The sides, as copies stepping back from the face, every half pixel of the
    // image so no gap shows; the back is darkest.
    const int steps = int(std::ceil(depth * (std::abs(rise) + slant) * 2 * scale));
    painter.setPen(Qt::NoPen);
    for (int k = steps; k >= 1; --k) {
        const double z = depth * k / steps;
        const double t = 1 - double(k) / steps;
        painter.setBrush(QColor(Mix(0xff061a52, 0xff0e7f9a, t)));
        painter.drawPath(face.translated(z * slant, z * rise));
    }

    // A chrome face: sky above a dark horizon, turquoise below it. The bright band
    // slides as the letters turn, as a reflection would.
    const double top = box.top() * squash, bottom = box.bottom() * squash;
    const double shift = 0.15 * rise;
    QLinearGradient metal(0, top, 0, bottom);
    metal.setColorAt(0, QColor(0xffeafcff));
    metal.setColorAt(std::clamp(0.3 + shift, 0.05, 0.9), QColor(0xff4aa8f0));
    metal.setColorAt(std::clamp(0.5 + shift, 0.1, 0.95), QColor(0xff0c2e96));
    metal.setColorAt(std::clamp(0.56 + shift, 0.12, 0.97), QColor(0xff0f8fa8));
    metal.setColorAt(std::clamp(0.8 + shift, 0.15, 0.99), QColor(0xff5ee8e0));
    metal.setColorAt(1, QColor(0xff1a5ab8));
    painter.setBrush(metal);
    QPen edge(QColor(0xff04123e), 1);
    painter.setPen(edge);
    painter.drawPath(face);
    return image;
}

}  // namespace

Animation Banner(int scale) {
    const QPainterPath lines[] = {Line(QString::fromUtf8("Тюковик"), 42),
                                  Line(QString::fromUtf8("Команда Tuko, 2026"), 30)};
    QList<QImage> rgba;
    for (const QPainterPath& line : lines) {
        for (int i = 0; i < frames_per_line; ++i) {
            // From edge on through face on (the middle frame) to edge on.
            const double angle = std::numbers::pi * (double(i) / (frames_per_line - 1) - 0.5);
            rgba.append(Frame(line, angle, scale));
        }
    }
    Animation banner;
    banner.size = QSize(width * scale, height * scale);
    banner.palette = Palette{qRgba(0, 0, 0, 0)} + Median_cut(rgba, 127);
    while (banner.palette.size() < 128) banner.palette.append(qRgb(0, 0, 0));
    for (const QImage& frame : rgba) banner.frames.append(To_indexed(frame, banner.palette));
    return banner;
}

}  // namespace tuko::assets
