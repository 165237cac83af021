#include "tools/make-assets/app_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tools/make-assets/figure.h"
#include "tools/make-assets/palette.h"
#include "tools/make-assets/wood.h"

namespace tuko::assets {

namespace {

// The icons are drawn on a grid of 64 by 64 units, scaled to the size asked for.
constexpr double grid = 64;

// The tiles' colours, so that the icons look like the board.
namespace colour {
constexpr QRgb floor_frame = 0xff3a1808;
constexpr QRgb floor_wood[] = {0xff6a2a12, 0xff7e361a, 0xff924424, 0xffa65430};
constexpr QRgb black = 0xff000000;
constexpr QRgb box_dark = 0xff766c5c;
constexpr QRgb box_mid = 0xffa39884;
constexpr QRgb box_light = 0xffcdc4ae;
constexpr QRgb pencil = 0xfff0b429;
constexpr QRgb pencil_shade = 0xffc4861a;
constexpr QRgb pencil_wood = 0xffe8c89a;
constexpr QRgb eraser = 0xffe87a8c;
constexpr QRgb ferrule = 0xffb8b8b8;
}  // namespace colour

QImage Clear(int size) {
    // Premultiplied, so that Qt never divides by alpha while drawing (see Straight_colours).
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The floor's wood at the icon's size, its grain as fine as on a 50-pixel tile. Below
// 32 pixels the grain would only be noise behind the figure: the wood is drawn in its
// two lighter shades, which the black figure stands out from.
QImage Wood(int size) {
    QImage wood(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) * 50 / size, v = (y + 0.5) * 50 / size;
            const double ring = Grain(u, v, 3);
            const double shade = 0.75 * std::min(1.0, ring * 1.6) + 0.25 * Noise(int(u), int(v), 1);
            int step = shade < 0.3 ? 0 : shade < 0.55 ? 1 : shade < 0.8 ? 2 : 3;
            if (size < 32) step = ring < 0.5 ? 2 : 3;
            wood.setPixel(x, y, colour::floor_wood[step]);
        }
    }
    return wood;
}

// A square of floor with rounded corners, the ground of both icons.
void Floor(QPainter& painter, int size) {
    const double unit = size / grid;
    QPainterPath square;
    square.addRoundedRect(QRectF(2, 2, 60, 60).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    painter.save();
    painter.resetTransform();
    painter.setBrush(QBrush(Wood(size)));
    painter.setPen(QPen(QColor(colour::floor_frame), std::max(1.0, 2.5 * unit)));
    painter.drawPath(QTransform::fromScale(unit, unit).map(square));
    painter.restore();
}

// A band from one corner of a square to the other, `width` units wide.
QPolygonF Brace(const QRectF& area, double width, bool mirrored) {
    const double l = area.left(), r = area.right(), t = area.top(), b = area.bottom();
    QPolygonF band(
        {{l, t}, {l + width, t}, {r, b - width}, {r, b}, {r - width, b}, {l, t + width}});
    if (mirrored) {
        for (QPointF& p : band) p.setX(l + r - p.x());
    }
    return band;
}

// The box tile's crate: slats lit along their tops and two braces; at a small size the
// slats are left out, which would only blur.
void Crate(QPainter& painter, const QRectF& crate, int size) {
    const double outline = std::max(1.0, grid / size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour::box_mid));
    painter.drawRect(crate);
    if (size >= 32) {
        const double slat = crate.height() / 3;
        for (int i = 0; i < 3; ++i) {
            const double top = crate.top() + i * slat;
            painter.setBrush(QColor(colour::box_light));
            painter.drawRect(QRectF(crate.left(), top, crate.width(), slat * 0.14));
            painter.setBrush(QColor(colour::box_dark));
            painter.drawRect(QRectF(crate.left(), top + slat * 0.8, crate.width(), slat * 0.2));
        }
    }
    painter.setPen(QPen(QColor(colour::box_dark), outline * 0.7));
    painter.setBrush(QColor(colour::box_light));
    const QRectF inner = crate.adjusted(outline, outline, -outline, -outline);
    for (bool mirrored : {false, true})
        painter.drawPolygon(Brace(inner, crate.width() / 6, mirrored));
    painter.setPen(QPen(QColor(colour::black), outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(crate);
}

// The worker of the tiles, standing on the floor with its feet at `bottom`; below 32
// pixels drawn a little bolder, so that arms and legs do not fade into the wood.
void Worker(QPainter& painter, double left, double bottom, double height, int size) {
    painter.save();
    const double scale = height / figure_height;
    painter.translate(left, bottom - height);
    painter.scale(scale, scale);
    if (size < 32)
        painter.setPen(QPen(QColor(colour::black), 0.7 * grid / size / scale));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour::black));
    painter.drawPath(Figure());
    painter.restore();
}

// A pencil lying from the top right down to its point at the bottom left.
void Pencil(QPainter& painter, int size) {
    const double outline = std::max(1.0, grid / size);
    painter.save();
    painter.translate(13, 51);
    painter.rotate(-45);
    // Along the pencil from its point at x = 0; it is 10 units thick.
    const double half = 5, point = 11, body = 36, band = 3, rubber = 6;
    painter.setPen(
        QPen(QColor(colour::black), outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(colour::pencil_wood));
    painter.drawPolygon(QPolygonF({{0, 0}, {point, -half}, {point, half}}));
    painter.setBrush(QColor(colour::black));
    painter.drawPolygon(
        QPolygonF({{0, 0}, {point * 0.35, -half * 0.35}, {point * 0.35, half * 0.35}}));
    painter.setBrush(QColor(colour::pencil));
    painter.drawRect(QRectF(point, -half, body, 2 * half));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour::pencil_shade));
    painter.drawRect(
        QRectF(point + outline / 2, half / 3, body - outline, half * 2 / 3 - outline / 2));
    painter.setPen(QPen(QColor(colour::black), outline));
    painter.setBrush(QColor(colour::ferrule));
    painter.drawRect(QRectF(point + body, -half, band, 2 * half));
    painter.setBrush(QColor(colour::eraser));
    painter.drawRect(QRectF(point + body + band, -half, rubber, 2 * half));
    painter.restore();
}

QImage Finished(QImage& icon) {
    return Straight_colours(icon);
}

}  // namespace

QImage Game_icon(int size) {
    QImage icon = Clear(size);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    Floor(painter, size);
    painter.scale(size / grid, size / grid);
    Crate(painter, QRectF(31, 27, 26, 26), size);
    Worker(painter, 9, 55, 44, size);
    painter.end();
    return Finished(icon);
}

QImage Editor_icon(int size) {
    QImage icon = Clear(size);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    Floor(painter, size);
    painter.scale(size / grid, size / grid);
    Crate(painter, QRectF(10, 10, 30, 30), size);
    Pencil(painter, size);
    painter.end();
    return Finished(icon);
}

}  // namespace tuko::assets
