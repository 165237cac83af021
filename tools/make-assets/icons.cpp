/*
 * Draws two small icons, one from a character grid and one from a font glyph, each on a
 * transparent premultiplied canvas. Both end in To_indexed with a short fixed palette whose entry
 * 0 is transparent, so partly covered edge pixels become either fully clear or fully opaque. The
 * glyph icon needs Load_font to have succeeded first.
 */
#include "tools/make-assets/icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstring>
#include <iterator>

#include "tools/make-assets/font.h"
#include "tools/make-assets/palette.h"

namespace tuko::assets {

namespace {

constexpr int icon_size = 32;

QImage Clear_icon() {
    // Premultiplied, so that Qt never divides by alpha while drawing (see Straight_colours).
    QImage image(icon_size, icon_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage Window_icon() {
    // Drawn pixel by pixel: at this size a scaled outline merges arms, body and legs.
    static const char* const figure[] = {
        ".....###.....", "....#####....", "...#######...", "...#######...", "...#######...",
        "....#####....", ".....###.....", "..#########..", ".###########.", ".###########.",
        "##.#######.##", "##.#######.##", "##.#######.##", "##.#######.##", "##.#######.##",
        "##.#######.##", "##.#######.##", "##.#######.##", "##.###.###.##", "##.###.###.##",
        "...###.###...", "...###.###...", "...###.###...", "...###.###...", "...###.###...",
        "...###.###...", "..####.####..", "..####.####..",
    };
    const QRgb black = 0xff000000, grey = 0xffa0a0a0;
    const int rows = int(std::size(figure)), columns = int(std::strlen(figure[0]));
    // The grid is 13 columns by 28 rows, so left is 9 and top is 2; the figure fills rows 2 to 29,
    // which leaves room for the outline on every side.
    const int left = (icon_size - columns) / 2, top = (icon_size - rows) / 2;
    // Coordinates outside the grid count as empty, so the outline loop can ask about neighbours
    // beyond the icon's edge, such as x = -1.
    auto in_figure = [&](int x, int y) {
        const int row = y - top, column = x - left;
        return row >= 0 && row < rows && column >= 0 && column < columns &&
               figure[row][column] == '#';
    };
    QImage icon = Clear_icon();
    for (int y = 0; y < icon_size; ++y) {
        for (int x = 0; x < icon_size; ++x) {
            // The outline: every pixel beside the figure, diagonals included.
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) touches |= in_figure(x + dx, y + dy);
            }
            if (in_figure(x, y)) {
                icon.setPixel(x, y, black);
            } else if (touches) {
                icon.setPixel(x, y, grey);
            }
        }
    }
    // The palette holds exactly the colours drawn, so the mapping changes none of them.
    return To_indexed(icon, {0x00000000, black, grey});
}

QImage About_icon() {
    QPainterPath mark;
    mark.addText(0, 0, Bold_font(100), "?");
    const QRectF bounds = mark.boundingRect();
    // The glyph becomes 27 pixels high whatever size it was loaded at; with half the 1.6 pen on
    // either side it takes 28.6 of the 32 rows.
    const double scale = 27 / bounds.height();
    QTransform fit;
    // QTransform applies the last call first: the glyph's centre moves to the origin, is scaled
    // there, and then moves to the middle of the icon.
    fit.translate(icon_size / 2.0, icon_size / 2.0);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    mark = fit.map(mark);

    QImage icon = Clear_icon();
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 2, 0, 30);
    fill.setColorAt(0, QColor(0xff8af58a));
    fill.setColorAt(0.5, QColor(0xff2cc22c));
    fill.setColorAt(1, QColor(0xff158a15));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0xff0a460a), 1.6));
    painter.drawPath(mark);
    painter.end();
    // Antialiasing and the gradient produce many shades; each pixel at least half opaque snaps to
    // the nearest of these seven greens.
    return To_indexed(icon, {0x00000000, 0xff0a460a, 0xff127812, 0xff1a981a, 0xff27b827, 0xff45d045,
                             0xff70e670, 0xffa0f6a0});
}

}  // namespace tuko::assets
