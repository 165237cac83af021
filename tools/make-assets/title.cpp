#include "tools/make-assets/title.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/make-assets/figure.h"
#include "tools/make-assets/font.h"
#include "tools/make-assets/palette.h"
#include "tools/make-assets/wood.h"

namespace tuko::assets {

namespace {

constexpr int width = 350;
constexpr int height = 300;
constexpr int floor_top = 238;
constexpr double crate_size = 68;
// Every letter here is a single UTF-16 unit, which lets Arched_name walk the string one QChar at a
// time.
const QString game_name = QString::fromUtf8("Тюковик");

// Wood for a plank of the given size, drawn `scale` times finer; the grain
// runs along the longer side.
QImage Planks(QSize size, int seed, QRgb dark, QRgb light, int scale) {
    const bool upright = size.height() > size.width();
    QImage image(size * scale, QImage::Format_RGB32);
    for (int Y = 0; Y < image.height(); ++Y) {
        for (int X = 0; X < image.width(); ++X) {
            // The centre of this pixel in the picture's units; at scale 1 exactly (X, Y).
            const double x = (X + 0.5) / scale - 0.5, y = (Y + 0.5) / scale - 0.5;
            const double along = upright ? y : x, across = upright ? x : y;
            const double ring = Grain(along * 0.8, across * 1.4, seed);
            const double noise = Noise(X / scale, Y / scale, seed);
            const double t = 0.2 + 0.65 * std::min(1.0, ring * 1.8) + 0.15 * noise;
            image.setPixel(X, Y, Mix(dark, light, t));
        }
    }
    return image;
}

// A plank of wood filling a polygon, with a dark edge; its wood drawn at the
// painter's scale.
void Plank(QPainter& painter, const QPolygonF& shape, int seed) {
    const int scale = int(painter.worldTransform().m11());
    const QRect box = shape.boundingRect().toAlignedRect();
    QBrush wood(Planks(box.size(), seed, 0xff7a4218, 0xffd89550, scale));
    wood.setTransform(
        QTransform::fromTranslate(box.left(), box.top()).scale(1.0 / scale, 1.0 / scale));
    painter.setBrush(wood);
    painter.setPen(QPen(QColor(0xff2a1406), 1.4));
    painter.drawPolygon(shape);
}

void Nail(QPainter& painter, QPointF at) {
    // The highlight sits up and to the left of the nail's centre, so the head looks lit from
    // there.
    QRadialGradient head(at - QPointF(0.8, 0.8), 2.6);
    head.setColorAt(0, QColor(0xfff0f0f0));
    head.setColorAt(1, QColor(0xff606060));
    painter.setPen(QPen(QColor(0xff202020), 0.8));
    painter.setBrush(head);
    painter.drawEllipse(at, 2.2, 2.2);
}

// A wooden crate seen from the front: a frame of four planks around horizontal boards,
// held by a diagonal brace, nailed at the corners.
void Crate(QPainter& painter, QPointF top_left, int seed) {
    const double s = crate_size, f = 9;  // side and frame plank width
    const double l = top_left.x(), t = top_left.y(), r = l + s, b = t + s;
    // Boards first, then the brace, then the frame, which covers the outlines at their ends. Each
    // board is (68 - 18) / 3, about 16.7 high. Seeds are ten times the crate's seed plus 0 to 9,
    // so no two planks of the three crates share a grain.
    for (int i = 0; i < 3; ++i) {
        const double h = (s - 2 * f) / 3;
        const double y = t + f + i * h;
        Plank(painter, QRectF(l + f, y, s - 2 * f, h), seed * 10 + i);
    }
    // The brace runs from the bottom left to the top right of the inside.
    const double w = 8;
    Plank(painter,
          QPolygonF({QPointF(l + f, b - f - w), QPointF(r - f - w, t + f), QPointF(r - f, t + f),
                     QPointF(r - f, t + f + w), QPointF(l + f + w, b - f), QPointF(l + f, b - f)}),
          seed * 10 + 5);
    Plank(painter, QRectF(l, t, s, f), seed * 10 + 6);
    Plank(painter, QRectF(l, b - f, s, f), seed * 10 + 7);
    Plank(painter, QRectF(l, t + f, f, s - 2 * f), seed * 10 + 8);
    Plank(painter, QRectF(r - f, t + f, f, s - 2 * f), seed * 10 + 9);
    for (QPointF p : {QPointF(l + f / 2, t + f / 2), QPointF(r - f / 2, t + f / 2),
                      QPointF(l + f / 2, b - f / 2), QPointF(r - f / 2, b - f / 2)}) {
        Nail(painter, p);
    }
    // Light from above: the lower part of the crate falls into shade.
    QLinearGradient shade(0, t, 0, b);
    shade.setColorAt(0, QColor(255, 240, 200, 30));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    painter.setPen(QPen(QColor(0xff140a02), 2));
    painter.setBrush(shade);
    painter.drawRect(QRectF(l, t, s, s));
}

void Plank_floor(QPainter& painter) {
    // Rows grow taller towards the viewer, as a floor seen from above and in front.
    const int row_tops[] = {floor_top, 251, 267, 286, 310};
    for (int row = 0; row < 4; ++row) {
        const int top = row_tops[row], bottom = row_tops[row + 1];
        const int plank_length = 90 + 20 * row;
        // Each row starts further left, at 0, -37, -74 and -111, so the joints do not line up. The
        // remainder keeps the first plank partly in view.
        int x = -((row * 37) % plank_length);
        for (int i = 0; x < width; ++i, x += plank_length) {
            Plank(painter, QRectF(x, top, plank_length, bottom - top), 100 + row * 10 + i);
        }
    }
    // The spotlight on the crates fades out towards the sides and the back.
    QRadialGradient light(QPointF(width / 2.0, floor_top + 20), 210);
    light.setColorAt(0, QColor(0, 0, 0, 0));
    light.setColorAt(0.55, QColor(0, 0, 0, 70));
    light.setColorAt(1, QColor(0, 0, 0, 220));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRect(0, floor_top, width, height - floor_top);
    QLinearGradient back(0, floor_top, 0, floor_top + 14);
    back.setColorAt(0, QColor(0, 0, 0, 150));
    back.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(back);
    painter.drawRect(0, floor_top, width, 14);
}

// A round gradient squashed to ry / rx of its height about the centre, so circle and fade flatten
// together. Save and restore keep the squash from later drawing; rx must not be zero.
void Shadow(QPainter& painter, QPointF centre, double rx, double ry) {
    QRadialGradient shadow(centre, rx);
    shadow.setColorAt(0, QColor(0, 0, 0, 170));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(centre);
    painter.scale(1, ry / rx);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, rx, rx);
    painter.restore();
}

// The path itself is scaled, not the painter, so the outline stays 1.6 wide at any figure size.
// The scale, added last, acts first on the points; the move then centres the figure on centre_x.
void Person(QPainter& painter, double centre_x, double figure_top, double tall) {
    const double scale = tall / figure_height;
    QTransform place;
    place.translate(centre_x - figure_width * scale / 2, figure_top);
    place.scale(scale, scale);
    const QPainterPath body = place.map(Figure());
    QLinearGradient fill(body.boundingRect().topLeft(), body.boundingRect().bottomRight());
    fill.setColorAt(0, QColor(0xff7cc4ff));
    fill.setColorAt(0.45, QColor(0xff2a78f0));
    fill.setColorAt(1, QColor(0xff0a2c8a));
    painter.setPen(QPen(QColor(0xffb8e2ff), 1.6));
    painter.setBrush(fill);
    painter.drawPath(body);
}

// The name, one letter after the other along an arc, each turned to follow it.
QPainterPath Arched_name() {
    const QFont font = Bold_font(60);
    const QFontMetricsF metrics(font);
    // The circle's centre lies at y 302, so the baseline peaks at y 62 in the middle of the
    // picture.
    const double radius = 240, centre_y = 62 + radius;
    const double total = metrics.horizontalAdvance(game_name);
    double along = -total / 2;
    QPainterPath name;
    for (QChar letter : game_name) {
        const double advance = metrics.horizontalAdvance(letter);
        // Distance along the arc divided by the radius is the angle from the top. A letter whose
        // middle is 60 to the right gets 0.25 radians and lands near x 234, y 69.
        const double angle = (along + advance / 2) / radius;
        QPainterPath glyph;
        // Starting half an advance to the left puts the middle of the baseline at the origin, the
        // point the letter turns about.
        glyph.addText(-advance / 2, 0, font, letter);
        QTransform place;
        place.translate(width / 2.0 + radius * std::sin(angle),
                        centre_y - radius * std::cos(angle));
        place.rotateRadians(angle);
        name.addPath(place.map(glyph));
        along += advance;
    }
    return name;
}

void Name(QPainter& painter) {
    const QPainterPath name = Arched_name();
    // A faint blue glow behind the letters.
    for (int i = 0; i < 4; ++i) {
        // Pens 14, 11, 8 and 5 wide, all nearly transparent, overlap most close to the letters, so
        // the glow fades outwards.
        painter.setPen(
            QPen(QColor(40, 110, 255, 18), 14 - 3 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(name);
    }
    // Depth: darker copies stepping down and to the right.
    painter.setPen(Qt::NoPen);
    // The farthest copy goes first, so nearer and lighter ones cover it: k = 6 is shifted by (3.6,
    // 6) in the darkest blue.
    for (int k = 6; k >= 1; --k) {
        painter.setBrush(QColor(Mix(0xff04103a, 0xff0c2a8c, 1 - k / 6.0)));
        painter.drawPath(name.translated(k * 0.6, k));
    }
    // One gradient spans the whole arch, so the higher middle letters come out lighter than the
    // outer ones.
    const QRectF box = name.boundingRect();
    QLinearGradient face(0, box.top(), 0, box.bottom());
    face.setColorAt(0, QColor(0xffd8f0ff));
    face.setColorAt(0.35, QColor(0xff5aaaff));
    face.setColorAt(0.6, QColor(0xff1f5fe0));
    face.setColorAt(1, QColor(0xff0b2f9e));
    painter.setPen(QPen(QColor(0xff06154a), 1.5));
    painter.setBrush(face);
    painter.drawPath(name);
}

}  // namespace

QImage Title(int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) painter.scale(scale, scale);

    Plank_floor(painter);
    const double middle = width / 2.0, floor_line = floor_top + 4;
    Shadow(painter, QPointF(middle, floor_line), crate_size * 1.3, 9);
    Crate(painter, QPointF(middle - crate_size, floor_line - crate_size), 1);
    Crate(painter, QPointF(middle, floor_line - crate_size), 2);
    Crate(painter, QPointF(middle - crate_size / 2, floor_line - 2 * crate_size), 3);

    const double tall = 112;
    for (double x : {52.0, width - 52.0}) {
        Shadow(painter, QPointF(x, floor_line), 34, 6);
        Person(painter, x, floor_line - tall, tall);
    }
    Name(painter);
    painter.end();
    return To_indexed(image, Median_cut({image}, 256));
}

}  // namespace tuko::assets
