// The about box taken from a screen of one pixel a point to one of two: its
// banner drawn again from the other render, and the box at the new scale.
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "ui/about_box.h"
#include "ui/toolkit/animated_picture.h"

using namespace tuko;

class Screen_change_test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens()[0]->devicePixelRatio(), 1.0);
        QCOMPARE(QGuiApplication::screens()[1]->devicePixelRatio(), 2.0);
    }

    void BannerIsDrawnAtTheNewScreensScale() {
        About_box box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* banner = box.findChild<toolkit::Animated_picture*>("banner");
        QVERIFY(banner);
        QCOMPARE(banner->grab().devicePixelRatio(), 1.0);

        // The banner's picture at 1x is made; the move must replace it.
        box.windowHandle()->setScreen(QGuiApplication::screens()[1]);
        // Qt gives the box the new screen's ratio; the offscreen platform of
        // Qt 6.8 keeps the first one's, which the test on a real X server
        // with a 1x and a 2x monitor checks instead.
        if (!QTest::qWaitFor([&] { return box.devicePixelRatioF() == 2.0; }, 3000))
            QSKIP("this Qt's offscreen platform keeps a window at its first screen's ratio");
        QTRY_COMPARE(banner->devicePixelRatioF(), 2.0);
        const QPixmap shown = banner->grab();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), banner->size() * 2);
        // Drawn, not left blank: the banner has more than its background.
        const QImage image = shown.toImage();
        const QRgb corner = image.pixel(0, 0);
        bool other = false;
        for (int y = 0; y < image.height() && !other; ++y)
            for (int x = 0; x < image.width() && !other; ++x) other = image.pixel(x, y) != corner;
        QVERIFY(other);
    }
};

QTEST_MAIN(Screen_change_test)
#include "screen_change_test.moc"
