// The committed PNG pictures: sizes, transparency and how many colours they use.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>

namespace tuko::testing {
namespace {

enum class Opacity { opaque, clear_corners };

struct Picture {
    const char* file;
    int width, height;
    Opacity opacity;
    int max_colours;  // in each piece
    int piece_width;  // tiles are counted one by one; other pictures whole
};

void PrintTo(const Picture& picture, std::ostream* os) {
    *os << picture.file;
}

const Picture pictures[] = {
    {"tiles.png", 300, 50, Opacity::opaque, 16, 50},
    {"background.png", 350, 300, Opacity::opaque, 16, 350},
    {"title.png", 350, 300, Opacity::opaque, 256, 350},
    {"icon.png", 32, 32, Opacity::clear_corners, 16, 32},
    {"about-icon.png", 32, 32, Opacity::clear_corners, 16, 32},
};

class Pictures : public ::testing::TestWithParam<Picture> {
  protected:
    void SetUp() override {
        image = QImage(QString(TUKO_ASSETS_DIR "/") + GetParam().file)
                    .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << "cannot load " << GetParam().file;
    }
    int Alpha(int x, int y) const { return qAlpha(image.pixel(x, y)); }
    QImage image;
};

TEST_P(Pictures, HaveTheirSize) {
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

TEST_P(Pictures, AreOpaqueOrHaveClearCorners) {
    long opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) opaque += Alpha(x, y) == 255;
    }
    const long all = long(image.width()) * image.height();
    if (GetParam().opacity == Opacity::opaque) {
        EXPECT_EQ(opaque, all);
        return;
    }
    const int r = image.width() - 1, b = image.height() - 1;
    EXPECT_EQ(Alpha(0, 0), 0);
    EXPECT_EQ(Alpha(r, 0), 0);
    EXPECT_EQ(Alpha(0, b), 0);
    EXPECT_EQ(Alpha(r, b), 0);
    // Something must be drawn, though: a fifth of the icon at least.
    EXPECT_GT(opaque, all / 5);
}

TEST_P(Pictures, UseFewColours) {
    const int piece = GetParam().piece_width;
    ASSERT_EQ(image.width() % piece, 0);
    for (int left = 0; left < image.width(); left += piece) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = left; x < left + piece; ++x) colours.insert(image.pixel(x, y));
        }
        EXPECT_LE(colours.size(), GetParam().max_colours) << "piece at x " << left;
        // A picture of a single colour would be a drawing that went wrong.
        EXPECT_GT(colours.size(), 2) << "piece at x " << left;
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, Pictures, ::testing::ValuesIn(pictures), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    std::erase(name, '-');
    return name;
});

// Goal and player tiles are drawn over the floor tile, so they share its frame.
TEST(Tiles, FloorTilesShareTheFloorFrame) {
    const QImage tiles(TUKO_ASSETS_DIR "/tiles.png");
    ASSERT_EQ(tiles.size(), QSize(300, 50));
    const QRgb frame = tiles.pixel(0, 0);
    for (int tile : {0, 3, 4, 5}) {
        for (int i = 0; i < 50; ++i) {
            const int l = tile * 50;
            for (QPoint p :
                 {QPoint(l + i, 0), QPoint(l + i, 49), QPoint(l, i), QPoint(l + 49, i)}) {
                ASSERT_EQ(tiles.pixel(p), frame)
                    << "tile " << tile << " at " << p.x() << ", " << p.y();
            }
        }
    }
    // The frame is darker than the wood inside it.
    EXPECT_LT(qGray(frame), qGray(tiles.pixel(25, 25)));
}

// The programs' icons for the desktop, tuko-SIZE.png and tuko-edit-SIZE.png: every size
// the package installs, square, with clear corners around the rounded floor, opaque in
// the middle and drawn in more than a few colours.
TEST(Desktop_icons, EverySizeIsDrawnSquareWithClearCorners) {
    for (const QString name : {"tuko", "tuko-edit"}) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString file = QString("%1-%2.png").arg(name).arg(size);
            const QImage icon =
                QImage(TUKO_ASSETS_DIR "/" + file).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(icon.isNull()) << "cannot load " << file.toStdString();
            ASSERT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
            const int last = size - 1;
            for (QPoint corner :
                 {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << file.toStdString();
            EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << file.toStdString();
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) colours.insert(icon.pixel(x, y));
            EXPECT_GT(colours.size(), 8) << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace tuko::testing
