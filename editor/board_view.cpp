/*
 * Keeps the picture numbers, marks and chosen region of the board, paints them, and reports the
 * mouse in square numbers. The Show methods store new values and ask Qt for a repaint; those that
 * take a whole set skip it when nothing changed. Painting and mouse handling share Tile_size and
 * Origin, so a click lands on the square that is seen there. One button at a time owns a drag,
 * from its press to its release.
 */
#include "editor/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tuko::editor {

Board_view::Board_view(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background first, so paintEvent has to fill the whole widget,
    // margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Board_view::sizeHint() const {
    return {Interior_columns * 64, Interior_rows * 64};
}

QSize Board_view::minimumSizeHint() const {
    return {Interior_columns * 20, Interior_rows * 20};
}

void Board_view::Show_all(const Pictures& pictures) {
    if (pictures == pictures_) return;
    pictures_ = pictures;
    update();
}

void Board_view::Show_marks(const Square_marks& marks) {
    if (marks == marks_) return;
    marks_ = marks;
    update();
}

void Board_view::Show_region(const Region& region) {
    if (region == region_) return;
    region_ = region;
    update();
}

void Board_view::Show(int x, int y, std::int32_t n) {
    // Outside the board there is no entry in pictures_ to write to.
    if (!Is_interior(x, y)) return;
    const int square = Record_of_square(x, y);
    pictures_[square] = n;
    update(Square_rect(square));
}

// The largest whole tile that fits both ways: 500 by 400 pixels with 7 columns and 6 rows give
// min(71, 66) = 66. At least 1, as Square_at divides by it.
int Board_view::Tile_size() const {
    return std::max(1, std::min(width() / Interior_columns, height() / Interior_rows));
}

// Halves what the tiles leave over: 500 by 400 with tiles of 66 leaves 38 and 4, so the board
// starts at (19, 2).
QPoint Board_view::Origin() const {
    const int size = Tile_size();
    return {(width() - size * Interior_columns) / 2, (height() - size * Interior_rows) / 2};
}

QRect Board_view::Square_rect(int square) const {
    const int size = Tile_size();
    return {Origin() + QPoint(square % Interior_columns * size, square / Interior_columns * size),
            QSize(size, size)};
}

int Board_view::Square_at(QPoint point) const {
    const QPoint p = point - Origin();
    const int size = Tile_size();
    // Tested before the division, which rounds towards zero: a point 5 pixels left of the board
    // would otherwise count as column 0.
    if (p.x() < 0 || p.y() < 0) return -1;
    const int column = p.x() / size, row = p.y() / size;
    if (column >= Interior_columns || row >= Interior_rows) return -1;
    return row * Interior_columns + column;
}

void Board_view::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const qreal ratio = devicePixelRatioF();
    const int size = Tile_size();
    // Tiles drawn at the screen's own pixels: a tile of `size` logical pixels
    // is size * ratio device pixels.
    const int pixels = static_cast<int>(std::lround(size * ratio));
    for (int square = 0; square < Level_records; ++square) {
        QPixmap picture = tiles_.Picture(pictures_[square], pixels);
        // Tells Qt how dense the picture is: 99 pixels at a ratio of 1.5 are then drawn 66 wide,
        // just one tile.
        picture.setDevicePixelRatio(ratio);
        painter.drawPixmap(Square_rect(square).topLeft(), picture);
    }
    // A dead square: a dark red dot in its middle, small enough to leave the
    // picture readable.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 0, 0, 170));
    // The centre is taken from a QRectF, since that of a QRect is rounded to whole pixels and
    // would sit off the middle of an even tile.
    for (int square = 0; square < Level_records; ++square)
        if (marks_[square])
            painter.drawEllipse(QRectF(Square_rect(square)).center(), size / 8.0, size / 8.0);
    if (region_.Empty()) return;
    // Black and white dashes, seen on every tile.
    const int first = region_.y * Interior_columns + region_.x;
    // The square in the far corner: x 1, y 2, width 3, height 2 on 7 columns give first 15 and
    // last 3 * 7 + 3 = 24.
    const int last =
        (region_.y + region_.height - 1) * Interior_columns + region_.x + region_.width - 1;
    // Drawn in by the pen's width: around one tile of 66 the lines run at 1 and 64, and a pen of 3
    // covers 0 to 65, inside the tile.
    const QRect outline = Square_rect(first).united(Square_rect(last)).adjusted(1, 1, -2, -2);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Solid white first, then the black dashes over it, which leave white in their gaps.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(outline);
    painter.setPen(QPen(Qt::black, 3, Qt::DashLine));
    painter.drawRect(outline);
}

void Board_view::mousePressEvent(QMouseEvent* event) {
    const int square = Square_at(event->position().toPoint());
    // A second button pressed during a drag is ignored, so each Pressed is followed by the
    // Released of the same button.
    if (button_ != Qt::NoButton || square < 0) return;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    button_ = event->button();
    last_square_ = square;
    emit Pressed(square, button_);
}

void Board_view::mouseMoveEvent(QMouseEvent* event) {
    if (button_ == Qt::NoButton) return;
    const int square = Square_at(event->position().toPoint());
    // Off the board last_square_ stays as it was, so a drag that comes back in is joined to the
    // square where it left.
    if (square < 0 || square == last_square_) return;
    // Every square on the line from the last one, so that a quick drag leaves no gaps.
    const int x0 = last_square_ % Interior_columns, y0 = last_square_ / Interior_columns;
    const int x1 = square % Interior_columns, y1 = square / Interior_columns;
    // The longer of the two distances, and at least 1 because the squares differ. From (0, 0) to
    // (3, 1) there are 3 steps: (1, 0), (2, 1), (3, 1). The start was reported before and is left
    // out.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 1; i <= steps; ++i) {
        const int x = x0 + static_cast<int>(std::lround(double(x1 - x0) * i / steps));
        const int y = y0 + static_cast<int>(std::lround(double(y1 - y0) * i / steps));
        emit Dragged(y * Interior_columns + x);
    }
    last_square_ = square;
}

// Takes no notice of where the mouse is: a release off the board ends the drag too.
void Board_view::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != button_) return;
    button_ = Qt::NoButton;
    last_square_ = -1;
    emit Released();
}

void Board_view::keyPressEvent(QKeyEvent* event) {
    // The event arrives accepted, so a receiver has to ignore the keys it does not use, and to do
    // so before emit returns; only then does QWidget get them.
    emit Key(event);
    if (!event->isAccepted()) QWidget::keyPressEvent(event);
}

}  // namespace tuko::editor
