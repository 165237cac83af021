// The windows on a screen of two or three pixels a point (QT_SCALE_FACTOR):
// every picture drawn from its render at that scale, with detail finer than a
// point, which a picture enlarged from one pixel a point cannot have.
#include <QtTest>
#include <memory>

#include "tests/support/ui_fixture.h"
#include "tests/ui/window_parts.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

using namespace tuko;
using namespace tuko::testing;

namespace {

// Grabs widgets as pixels and compares them with the renders for the current scale, or looks for
// detail smaller than a point. The scale is read once from the application in initTestCase; each
// test then makes its own windows, and cleanup takes down those that Open made. Positions and
// sizes in points are multiplied by the scale to reach pixels. Shown and Render convert to the
// same format because QImage equality compares formats as well as pixels.
QImage Shown(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether some block of scale x scale pixels on the grid of points holds more
// than one colour: what an enlarged picture never shows.
bool Finer_than_a_point(const QImage& image, int scale) {
    // At scale 2 a 100 pixel row gives blocks starting at 0, 2 and so on to 98; the bound leaves
    // out a partial block at the edge. Each pixel is compared with its block's top left one.
    for (int y = 0; y + scale <= image.height(); y += scale)
        for (int x = 0; x + scale <= image.width(); x += scale)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y)) return true;
    return false;
}

// The render of a picture at `scale`, as the build holds it.
QImage Render(const QString& name, int scale) {
    return QImage(QString(":/%1@%2x.png").arg(name).arg(scale))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class Hidpi_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> main_window;
    std::unique_ptr<Main_window_parts> parts;
    int scale = 1;

    void Open() {
        folder = std::make_unique<Game_folder>();
        main_window = std::make_unique<Main_window>();
        main_window->show();
        parts = std::make_unique<Main_window_parts>(*main_window);
    }

  private slots:
    void initTestCase() {
        QApplication::setApplicationName("Tuko");
        scale = qRound(qApp->devicePixelRatio());
        // At scale 1 a block is a single pixel compared with itself, so Finer_than_a_point could
        // not return true. A failure here makes QtTest skip the test functions.
        QVERIFY2(scale == 2 || scale == 3, "run with QT_SCALE_FACTOR 2 or 3");
    }
    void cleanup() {
        // The parts point into the window, so they go first, and the folder outlives the window
        // that was opened on it.
        parts.reset();
        main_window.reset();
        folder.reset();
    }

    void cellsFromTheTilesAtTheScale_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("tile");
        QTest::addRow("player") << 0 << 0 << 4;
        QTest::addRow("box") << 1 << 0 << 2;
        QTest::addRow("goal") << 2 << 0 << 3;
        QTest::addRow("floor") << 4 << 4 << 0;
        QTest::addRow("wall") << 6 << 5 << 1;
    }
    void cellsFromTheTilesAtTheScale() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, tile);
        Open();
        QTest::mouseClick(parts->Title_picture, Qt::LeftButton);
        const QImage shown = Shown(parts->Cells[col][row]);
        // The tiles lie side by side in one strip: at scale 2 the goal, tile 3, is the 100 pixel
        // square starting at x = 300.
        const int size = 50 * scale;
        QCOMPARE(shown.size(), QSize(size, size));
        QVERIFY(Finer_than_a_point(shown, scale));
        QCOMPARE(shown, Render("tiles", scale).copy(size * tile, 0, size, size));
    }

    void blankSquareOutlinedOnePointWide() {
        Open();
        Cell* cell = parts->Cells[3][2];
        cell->Draw_tile(7);
        const QImage shown = Shown(cell);
        const int last = 50 * scale - 1;
        // At scale 2 this covers columns 0 and 1, columns 99 and 98, and rows 0 and 1, each probed
        // at pixel 50, halfway along the side.
        for (int i = 0; i < scale; ++i) {
            QCOMPARE(shown.pixel(i, 25 * scale), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(last - i, 25 * scale), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(25 * scale, i), qRgb(0, 0, 0));
        }
        // The first pixel inside the outline, (2, 2) at scale 2, must already be white, and so
        // must (97, 97) below; an outline any thicker would fail.
        QCOMPARE(shown.pixel(scale, scale), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(last - scale, last - scale), qRgb(255, 255, 255));
    }

    void picturesFromTheirRenders() {
        Open();
        const QImage title = Shown(parts->Title_picture);
        QCOMPARE(title, Render("title", scale));
        QVERIFY(Finer_than_a_point(title, scale));
        const QImage background = Shown(parts->Background);
        // Only the top left 350 by 299 points of the render are compared, the size of the client
        // area.
        QCOMPARE(background, Render("background", scale).copy(0, 0, 350 * scale, 299 * scale));
        QVERIFY(Finer_than_a_point(background, scale));
    }

    void victoryTextFinerThanAPoint() {
        Open();
        parts->Victory_panel->show();
        parts->Victory_text->move(0, 0);
        const QImage text = Shown(parts->Victory_text);
        QCOMPARE(text.size(), parts->Victory_text->size() * scale);
        QVERIFY(Finer_than_a_point(text, scale));
    }

    void victoryTextCentredOnTheWindow() {
        Open();
        const double off =
            Victory_text_off_centre(*main_window, parts->Victory_panel, parts->Victory_text);
        QVERIFY2(off <= 2, qPrintable(QString("%1 points off the middle").arg(off)));
    }

    void bannerFinerThanAPoint() {
        About_box box;
        box.show();
        auto* banner = Part<toolkit::Animated_picture>(box, "banner");
        // A fixed clock of 1200 pins the animation to one frame, so the picture does not depend on
        // when the grab happens.
        banner->Set_clock([] { return std::int64_t(12 * 100); });  // the name face on
        const QImage shown = Shown(banner);
        QCOMPARE(shown.size(), QSize(311, 57) * scale);
        QVERIFY(Finer_than_a_point(shown, scale));
    }
};

QTEST_MAIN(Hidpi_test)
#include "hidpi_test.moc"
