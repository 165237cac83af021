#include "ui/cell.h"

#include "ui/tile_choice.h"

namespace tuko {

void Cell::Draw_tile(std::int32_t n) {
    QImage& bitmap = Mutable_bitmap();
    if (bitmap.isNull()) {
        bitmap = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
        // Drawn, the cell covers its square: nothing beneath it needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    toolkit::Rectangle(bitmap, 0, 0, 50, 50);
    Tiles->Draw(Tile_of_picture(n), bitmap);  // no tile draws nothing over the white square
    update();  // repainted with the window's next paint, together with the other changed cells
}

}  // namespace tuko
