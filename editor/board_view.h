#pragma once

// The editor's board: the 7 x 6 squares drawn with the game's tiles, scaled to
// the widget. It shows picture numbers and reports the mouse on squares; what
// a click means is the window's business.

#include <QWidget>
#include <array>
#include <cstdint>

#include "editor/level_checks.h"
#include "editor/region.h"
#include "editor/tile_pictures.h"
#include "game/board.h"

namespace tuko::editor {

class Board_view : public QWidget {
    Q_OBJECT

  public:
    explicit Board_view(QWidget* parent = nullptr);

    // Picture numbers of the 42 squares, row by row from the top left.
    using Pictures = std::array<std::int32_t, Level_records>;
    void Show_all(const Pictures& pictures);
    // Square (x, y), counted from 1, with picture n.
    void Show(int x, int y, std::int32_t n);
    const Pictures& Shown() const { return pictures_; }
    // Squares marked as dead (no box can leave them for a goal), drawn over
    // their pictures; none while a level is played.
    void Show_marks(const Square_marks& marks);
    const Square_marks& Marks() const { return marks_; }
    // The chosen rectangle of squares, outlined; an empty one shows none.
    void Show_region(const Region& region);
    const Region& Shown_region() const { return region_; }
    const Tile_pictures& Tiles() const { return tiles_; }

    // The square under a point, -1 outside the board; and a square's place.
    int Square_at(QPoint point) const;
    QRect Square_rect(int square) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A button went down on a square, then the mouse crossed into other
    // squares with it held (each square of the way once), then it came up.
    void Pressed(int square, Qt::MouseButton button);
    void Dragged(int square);
    void Released();
    void Key(QKeyEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int Tile_size() const;
    QPoint Origin() const;

    Tile_pictures tiles_;
    Pictures pictures_{};
    Square_marks marks_{};
    Region region_{};
    int last_square_ = -1;
    Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace tuko::editor
