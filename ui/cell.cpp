#include "ui/cell.h"

#include "ui/toolkit/render.h"
#include "ui/toolkit/tile_choice.h"

namespace tuko {

void Cell::Draw_tile(std::int32_t n) {
    picture_ = n;
    Draw_at(toolkit::Render_scale(devicePixelRatioF()));
    update();  // repainted with the window's next paint, together with the other changed cells
}

void Cell::Draw_at(int scale) {
    Picture::Draw_at(scale);
    if (!picture_) return;
    QImage& bitmap = Mutable_bitmap();
    if (bitmap.isNull() || bitmap.devicePixelRatio() != scale) {
        bitmap = QImage(size() * scale, QImage::Format_ARGB32_Premultiplied);
        bitmap.setDevicePixelRatio(scale);
        // Drawn, the cell covers its square: nothing beneath it needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    toolkit::Rectangle(bitmap, 0, 0, 50, 50);
    Tiles->Draw(Tile_of_picture(*picture_), bitmap);  // no tile draws nothing over the white square
}

}  // namespace tuko
