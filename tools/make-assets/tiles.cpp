#include "tools/make-assets/tiles.h"

#include <QPainter>
#include <cmath>

#include "tools/make-assets/figure.h"
#include "tools/make-assets/palette.h"
#include "tools/make-assets/wood.h"

namespace tuko::assets {

namespace {

// Every tile is drawn in these colours only.
namespace colour {
constexpr QRgb floor_frame = 0xff3a1808;
constexpr QRgb floor_wood[] = {0xff6a2a12, 0xff7e361a, 0xff924424, 0xffa65430};
constexpr QRgb black = 0xff000000;
constexpr QRgb crate_dark = 0xff2e1e12;
constexpr QRgb crate_mid = 0xff4c3320;
constexpr QRgb crate_light = 0xff6a4a30;
constexpr QRgb rivet_light = 0xffd4d4d4;
constexpr QRgb rivet_shade = 0xff7a7a7a;
constexpr QRgb box_dark = 0xff766c5c;
constexpr QRgb box_mid = 0xffa39884;
constexpr QRgb box_light = 0xffcdc4ae;
constexpr QRgb ring_red = 0xffec1820;
constexpr QRgb ring_dark = 0xffa00c12;
}  // namespace colour

Palette Tile_palette() {
    using namespace colour;
    return {floor_frame, floor_wood[0], floor_wood[1], floor_wood[2], floor_wood[3], black,
            crate_dark,  crate_mid,     crate_light,   rivet_light,   rivet_shade,   box_dark,
            box_mid,     box_light,     ring_red,      ring_dark};
}

QImage Blank(int scale) {
    QImage image(tile_size * scale, tile_size * scale, QImage::Format_RGB32);
    image.fill(colour::black);
    return image;
}

// A pixel of the 50 x 50 drawing as a block of scale x scale pixels.
void Block(QImage& image, int x, int y, int scale, QRgb colour) {
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) image.setPixel(x * scale + dx, y * scale + dy, colour);
}

// Where the centre of pixel X of a drawing at `scale` lies in the 50 x 50
// drawing's units; at scale 1 exactly X.
double Unit(int X, int scale) {
    return (X + 0.5) / scale - 0.5;
}

QImage Floor(int scale) {
    QImage image = Blank(scale);
    for (int Y = 0; Y < tile_size * scale; ++Y) {
        for (int X = 0; X < tile_size * scale; ++X) {
            const int x = X / scale, y = Y / scale;
            const bool edge = x == 0 || y == 0 || x == tile_size - 1 || y == tile_size - 1;
            if (edge) {
                image.setPixel(X, Y, colour::floor_frame);
                continue;
            }
            // Dark late wood at the start of each ring, lighter early wood after it; the
            // grain drawn finer at a larger scale, the noise in blocks of the drawing's pixels.
            const double ring = Grain(Unit(X, scale), Unit(Y, scale), 3);
            const double shade = 0.75 * std::min(1.0, ring * 1.6) + 0.25 * Noise(x, y, 1);
            const int step = shade < 0.3 ? 0 : shade < 0.55 ? 1 : shade < 0.8 ? 2 : 3;
            image.setPixel(X, Y, colour::floor_wood[step]);
        }
    }
    return image;
}

// A round rivet head three pixels across, lit from the top left.
void Rivet(QImage& image, int x, int y, int scale) {
    for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
            const bool lit = dx + dy < 3;
            Block(image, x + dx, y + dy, scale, lit ? colour::rivet_light : colour::rivet_shade);
        }
    }
    Block(image, x, y, scale, colour::rivet_shade);
}

// Dark streaks of grain on a board of crate wood.
void Board(QImage& image, const QRect& board, int seed, int scale) {
    for (int Y = board.top() * scale; Y < (board.bottom() + 1) * scale; ++Y) {
        for (int X = board.left() * scale; X < (board.right() + 1) * scale; ++X) {
            const int y = Y / scale;
            QRgb c = Grain(Unit(X, scale), Unit(Y, scale) * 1.6, seed) < 0.22 ? colour::crate_dark
                                                                              : colour::crate_mid;
            if (y == board.top()) c = colour::crate_light;
            if (y == board.bottom()) c = colour::crate_dark;
            image.setPixel(X, Y, c);
        }
    }
}

// A painter that draws in the 50 x 50 drawing's units.
void Scale(QPainter& painter, int scale) {
    if (scale != 1) painter.scale(scale, scale);
}

// A diagonal band from the top left to the bottom right of an area, or mirrored.
QPolygon Brace(const QRect& area, int width, bool mirrored) {
    const int l = area.left(), r = area.right(), t = area.top(), b = area.bottom();
    QPolygon band({QPoint(l, t), QPoint(l + width, t), QPoint(r, b - width), QPoint(r, b),
                   QPoint(r - width, b), QPoint(l, t + width)});
    if (mirrored) {
        for (QPoint& p : band) p.setX(l + r - p.x());
    }
    return band;
}

QImage Wall(int scale) {
    QImage image = Blank(scale);
    const QRect inner(9, 0, 32, 50);
    const int board_tops[] = {0, 12, 25, 37, 50};
    for (int i = 0; i < 4; ++i) {
        Board(image,
              QRect(inner.left(), board_tops[i] + 1, inner.width(),
                    board_tops[i + 1] - board_tops[i] - 1),
              10 + i, scale);
    }
    QPainter painter(&image);
    Scale(painter, scale);
    painter.setPen(colour::black);
    painter.setBrush(QColor(colour::crate_light));
    for (bool mirrored : {false, true}) painter.drawPolygon(Brace(inner, 6, mirrored));
    for (int x : {0, 41}) {
        painter.setBrush(QColor(colour::crate_mid));
        painter.drawRect(x, 0, 8, 49);
    }
    painter.end();
    for (int x : {0, 41}) {
        for (int y = 1; y < 49; ++y) {
            Block(image, x + 1, y, scale, colour::crate_light);
            Block(image, x + 7, y, scale, colour::crate_dark);
        }
        for (int y = 3; y < 48; y += 8) Rivet(image, x + 3, y, scale);
    }
    for (QPoint p :
         {QPoint(11, 2), QPoint(36, 2), QPoint(11, 45), QPoint(36, 45), QPoint(23, 23)}) {
        Rivet(image, p.x(), p.y(), scale);
    }
    return image;
}

// One of the four crates of the box tile, 25 pixels square.
void Small_crate(QImage& image, QPainter& painter, QPoint origin, int scale) {
    const QRect outer(origin, QSize(25, 25));
    painter.setPen(colour::black);
    painter.setBrush(QColor(colour::box_mid));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    for (int y = outer.top() + 1; y < outer.bottom(); ++y) {
        // Three slats, each lit along its top edge, with dark gaps between them.
        const int row = (y - outer.top() - 1) % 8;
        const QRgb c = row == 0 ? colour::box_light : row >= 6 ? colour::box_dark : colour::box_mid;
        for (int x = outer.left() + 1; x < outer.right(); ++x)
            Block(image, x, y, scale, row == 7 ? colour::black : c);
    }
    const QRect inner = outer.adjusted(1, 1, -2, -2);
    painter.setPen(colour::box_dark);
    painter.setBrush(QColor(colour::box_light));
    for (bool mirrored : {false, true}) painter.drawPolygon(Brace(inner, 3, mirrored));
    painter.setPen(colour::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
}

QImage Box(int scale) {
    QImage image = Blank(scale);
    QPainter painter(&image);
    Scale(painter, scale);
    for (int y : {0, 25}) {
        for (int x : {0, 25}) Small_crate(image, painter, QPoint(x, y), scale);
    }
    return image;
}

// The goal's ring, 37 pixels across and 5 thick, a little raised: its inner edge is in
// shadow at the top, its outer edge at the bottom.
void Ring(QImage& image, int scale) {
    const double centre = tile_size / 2.0, outer = 18.5, inner = 13.5;
    for (int y = 0; y < tile_size * scale; ++y) {
        for (int x = 0; x < tile_size * scale; ++x) {
            const double cx = Unit(x, scale) + 0.5, cy = Unit(y, scale) + 0.5;
            const double d = std::hypot(cx - centre, cy - centre);
            if (d < inner || d >= outer) continue;
            const bool top = cy < centre;
            const bool shadow = (top && d < inner + 1) || (!top && d >= outer - 1);
            image.setPixel(x, y, shadow ? colour::ring_dark : colour::ring_red);
        }
    }
}

void Person(QImage& image, int scale) {
    QPainter painter(&image);
    Scale(painter, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour::black));
    painter.translate(std::floor((tile_size - figure_width) / 2), 2);
    painter.drawPath(Figure());
}

}  // namespace

QImage Tiles(int scale) {
    const QImage floor = Floor(scale);
    QImage goal = floor;
    Ring(goal, scale);
    QImage player = floor;
    Person(player, scale);
    QImage player_on_goal = goal;
    Person(player_on_goal, scale);

    const int size = tile_size * scale;
    QImage strip(6 * size, size, QImage::Format_RGB32);
    QPainter painter(&strip);
    const QImage tiles[] = {floor, Wall(scale), Box(scale), goal, player, player_on_goal};
    for (int i = 0; i < 6; ++i) painter.drawImage(i * size, 0, tiles[i]);
    painter.end();
    return To_indexed(strip, Tile_palette());
}

QImage Background(int scale) {
    const QImage floor = Floor(scale);
    const int size = tile_size * scale;
    QImage board(7 * size, 6 * size, QImage::Format_RGB32);
    QPainter painter(&board);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            painter.drawImage(column * size, row * size, floor);
        }
    }
    painter.end();
    return To_indexed(board, Tile_palette());
}

}  // namespace tuko::assets
