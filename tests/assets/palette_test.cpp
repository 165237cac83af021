// make-assets' colour arithmetic, which must give the same pixels on every processor.

#include "tools/make-assets/palette.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

namespace tuko::testing {
namespace {

using assets::Straight_colours;

// Every premultiplied value of every alpha: the straight colour is the nearest one,
// halves upwards (Qt's own conversion leaves halves to the processor's reciprocal).
TEST(Straight_colours, DividesEveryPremultipliedValueExactly) {
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    for (int alpha = 1; alpha < 256; ++alpha) {
        for (int value = 0; value <= alpha; ++value) {
            image.setPixel(value, alpha, qRgba(value, alpha - value, 0, alpha));
        }
    }
    const QImage straight = Straight_colours(image);
    ASSERT_EQ(straight.format(), QImage::Format_ARGB32);
    for (int alpha = 1; alpha < 256; ++alpha) {
        for (int value = 0; value <= alpha; ++value) {
            const QRgb pixel = straight.pixel(value, alpha);
            auto nearest = [alpha](int v) { return int(std::floor(v * 255.0 / alpha + 0.5)); };
            ASSERT_EQ(qRed(pixel), nearest(value)) << "alpha " << alpha << ", value " << value;
            ASSERT_EQ(qGreen(pixel), nearest(alpha - value)) << "alpha " << alpha;
            ASSERT_EQ(qBlue(pixel), 0);
            ASSERT_EQ(qAlpha(pixel), alpha);
        }
    }
}

TEST(Straight_colours, KeepsStraightImagesAsTheyAre) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(7, 8, 9, 170));
    image.setPixel(1, 0, qRgba(255, 0, 128, 1));
    image.setPixel(2, 0, qRgba(1, 2, 3, 255));
    const QImage straight = Straight_colours(image);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(straight.pixel(x, 0), image.pixel(x, 0)) << x;
}

// To_indexed reads a premultiplied picture by its straight colours: a half-covered
// pixel of a dark colour maps to that colour, not to the black it is premultiplied to.
TEST(To_indexed, ReadsPremultipliedPixelsByTheirColour) {
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qPremultiply(qRgba(0x40, 0x80, 0xc0, 200)));
    image.setPixel(1, 0, qPremultiply(qRgba(0x40, 0x80, 0xc0, 100)));
    const assets::Palette palette{0x00000000, 0xff000000, 0xff4080c0};
    const QImage indexed = assets::To_indexed(image, palette);
    EXPECT_EQ(indexed.pixelIndex(0, 0), 2);
    EXPECT_EQ(indexed.pixelIndex(1, 0), 0);  // less than half opaque
}

}  // namespace
}  // namespace tuko::testing
