/*
 * Copies the pixels into a QImage, which Qt then encodes and writes.
 */
#include "tests/x11/png.h"

#include <QImage>
#include <QString>

namespace tuko::x11 {

void Save_png(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
    QImage image(width, height, QImage::Format_RGB32);
    // Row y starts at y * width: with width 350, point (2, 1) is entry 352.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, pixels[y * width + x]);
    // Qt takes the format from the name's suffix, so `file` must end in .png.
    image.save(QString::fromStdString(file.string()));
}

}  // namespace tuko::x11
