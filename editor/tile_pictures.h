#pragma once

// The game's tiles at the sizes the editor's board needs, drawn from the
// strip rendered nearest above the size (1x, 2x or 3x) so that they stay crisp
// on high-density screens.

#include <QImage>
#include <QPixmap>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace tuko::editor {

class Tile_pictures {
  public:
    Tile_pictures();

    // The picture square shows for picture number n (a cell code, or 4/5 for
    // the player), `pixels` device pixels wide and high. A number without a
    // tile gives the game's white square with a black outline.
    QPixmap Picture(std::int32_t n, int pixels) const;

    // The sizes the cache holds pictures of: the latest few, so that resizing
    // a window through many sizes does not keep them all.
    static constexpr std::size_t Sizes_kept = 4;
    std::vector<int> Cached_sizes() const;

  private:
    void Keep_size(int pixels) const;

    std::vector<QImage> strips_;  // 50, 100, 150 pixels to a tile, those that exist
    mutable std::map<std::pair<int, int>, QPixmap> cache_;
    mutable std::deque<int> sizes_;  // those in the cache, the latest first
};

}  // namespace tuko::editor
