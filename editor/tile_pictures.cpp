/*
 * Cuts square tiles out of horizontal strip images, scales them to the size asked for and keeps
 * the results by tile and size. The constructor loads the strips from the smallest to the largest,
 * and Picture relies on that order to find the nearest one above. A picture not yet cached first
 * enters its size through Keep_size, which drops the pictures of the size that falls out.
 */
#include "editor/tile_pictures.h"

#include <QPainter>
#include <algorithm>

#include "ui/toolkit/tile_choice.h"

namespace tuko::editor {

Tile_pictures::Tile_pictures() {
    for (const char* name :
         {":/editor/tiles.png", ":/editor/tiles@2x.png", ":/editor/tiles@3x.png"}) {
        QImage strip(name);
        if (!strip.isNull()) strips_.push_back(strip.convertToFormat(QImage::Format_ARGB32));
    }
}

std::vector<int> Tile_pictures::Cached_sizes() const {
    return {sizes_.begin(), sizes_.end()};
}

// A cache hit returns before this call, so the order follows the latest pictures made, not the
// latest looked up.
void Tile_pictures::Keep_size(int pixels) const {
    const auto known = std::find(sizes_.begin(), sizes_.end(), pixels);
    if (known != sizes_.end()) sizes_.erase(known);
    sizes_.push_front(pixels);
    if (sizes_.size() <= Sizes_kept) return;
    const int oldest = sizes_.back();
    sizes_.pop_back();
    std::erase_if(cache_, [oldest](const auto& entry) { return entry.first.second == oldest; });
}

QPixmap Tile_pictures::Picture(std::int32_t n, int pixels) const {
    const int tile = Tile_of_picture(n);
    const auto key = std::make_pair(tile, pixels);
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    Keep_size(pixels);

    QImage picture;
    if (tile == No_tile || strips_.empty()) {
        picture = QImage(pixels, pixels, QImage::Format_ARGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::white);
        painter.setPen(QPen(Qt::black, 0));
        // The outline reaches one pixel past the given width and height, hence the minus one.
        painter.drawRect(0, 0, pixels - 1, pixels - 1);
    } else {
        // The largest strip serves when none is tall enough. With strips 50, 100 and 150 high, 60
        // pixels are scaled down from 100 and 200 are scaled up from 150.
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
