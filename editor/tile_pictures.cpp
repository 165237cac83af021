#include "editor/tile_pictures.h"

#include <QPainter>

#include "ui/tile_choice.h"

namespace tuko::editor {

Tile_pictures::Tile_pictures() {
    for (const char* name : {":/tiles.png", ":/editor/tiles@2x.png", ":/editor/tiles@3x.png"}) {
        QImage strip(name);
        if (!strip.isNull()) strips_.push_back(strip.convertToFormat(QImage::Format_ARGB32));
    }
}

QPixmap Tile_pictures::Picture(std::int32_t n, int pixels) const {
    const int tile = Tile_of_picture(n);
    const auto key = std::make_pair(tile, pixels);
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;

    QImage picture;
    if (tile == No_tile || strips_.empty()) {
        picture = QImage(pixels, pixels, QImage::Format_ARGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(0, 0, pixels - 1, pixels - 1);
    } else {
        const QImage* source = &strips_.back();
        for (const QImage& strip : strips_)
            if (strip.height() >= pixels) {
                source = &strip;
                break;
            }
        const int size = source->height();
        picture = source->copy(tile * size, 0, size, size);
        if (size != pixels)
            picture =
                picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return cache_[key] = QPixmap::fromImage(picture);
}

}  // namespace tuko::editor
