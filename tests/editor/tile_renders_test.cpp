// The tiles drawn at 2x and 3x for the editor: the sizes, opaque, and the
// same 16 colours as the game's own strip, so that they look the same tiles.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace {

QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

QImage Load(const char* name) {
    return QImage(QString(TUKO_ASSETS_DIR "/") + name).convertToFormat(QImage::Format_ARGB32);
}

class Tile_renders : public ::testing::TestWithParam<int> {};

TEST_P(Tile_renders, AreTheGamesTilesLarger) {
    const int scale = GetParam();
    const QImage one = Load("tiles.png");
    const QImage scaled = Load(scale == 2 ? "tiles@2x.png" : "tiles@3x.png");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(scaled.isNull());
    ASSERT_EQ(scaled.width(), one.width() * scale);
    ASSERT_EQ(scaled.height(), one.height() * scale);
    EXPECT_TRUE(Colours(scaled).subtract(Colours(one)).isEmpty()) << "colours beyond the game's";
    for (QRgb c : Colours(scaled)) EXPECT_EQ(qAlpha(c), 255);
    // Drawn anew at the size, yet the same picture: each tile shrunk back to
    // 50 x 50 matches the game's tile in most of its pixels.
    const QImage shrunk = scaled.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int tile = 0; tile < 6; ++tile) {
        int same = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = tile * 50; x < tile * 50 + 50; ++x)
                same += shrunk.pixel(x, y) == one.pixel(x, y);
        EXPECT_GT(same, 50 * 50 * 6 / 10) << "tile " << tile;
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, Tile_renders, ::testing::Values(2, 3));

}  // namespace
