// The toolkit layer's own effects: the error guard, timers, the image strip.
#include <QMessageBox>
#include <QtTest>
#include <stdexcept>

#include "tests/support/ui_fixture.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/image_strip.h"
#include "ui/toolkit/timer.h"

using namespace tuko;
using namespace tuko::testing;

// Checks the toolkit helpers without a main window: error wording as a plain string, the guard
// through the modal box it raises, the timer against real elapsed time, and the image strip by
// reading back drawn pixels. Each test builds its own objects, sharing just the application name,
// which the guard test expects as the box's title.
class Toolkit_test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }

    void errorTextGetsAFullStopAfterCharactersPastIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 21"
                               << "I/O error 21.";
        // Slash (U+002F) comes directly after the full stop (U+002E) and hyphen (U+002D) directly
        // before it, so these two rows pin both sides of the boundary.
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("hyphen") << "a-"
                                << "a-";
        QTest::newRow("bang") << "Stop!"
                              << "Stop!";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("cyrillic") << "Ошибка"
                                  << "Ошибка.";
    }
    void errorTextGetsAFullStopAfterCharactersPastIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(toolkit::Error_text(message.toStdString()), shown);
    }

    void guardShowsTheErrorAndSkipsTheRest() {
        Seen_box seen;
        // Registered first, because Guarded does not return until its box is answered.
        Answer_message_box(seen);
        bool rest = false;
        toolkit::Guarded([&] {
            throw std::runtime_error("Read beyond end of file");
            rest = true;
        });
        QVERIFY(!rest);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QString("Tuko"));
        QCOMPARE(seen.text, QString("Read beyond end of file."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
    }

    void enablingARunningTimerKeepsItsInterval() {
        int ticks = 0;
        toolkit::Timer timer(5000, [&] { ++ticks; });
        timer.Set_active(true);
        QTest::qWait(300);
        timer.Set_active(true);
        // About 4700 ms remain after the 300 ms wait; a restarted interval would have nearly 5000
        // left and fail.
        QVERIFY(timer.Remaining_ms() < 4800);  // not started over
        timer.Set_active(false);
        timer.Set_active(false);
        QVERIFY(!timer.Active());
        QCOMPARE(ticks, 0);
    }

    void imageListDrawsOnlyImagesItHas() {
        QImage strip(100, 10, QImage::Format_RGB32);
        strip.fill(Qt::red);
        // Red left half, blue right half: at 50 pixels an image, the 100-pixel strip holds two.
        for (int y = 0; y < 10; ++y)
            for (int x = 50; x < 100; ++x) strip.setPixel(x, y, qRgb(0, 0, 255));
        const toolkit::Image_strip list(strip, 50, 10);
        QCOMPARE(list.Count(), 2);
        // Valid indices are 0 and 1, so 2 is the first past the end; the green fill must survive
        // each call.
        for (int n : {-1, 2, 1000}) {
            QImage bitmap(50, 10, QImage::Format_ARGB32_Premultiplied);
            bitmap.fill(Qt::green);
            list.Draw(n, bitmap);
            QCOMPARE(bitmap.pixel(20, 5), qRgb(0, 255, 0));
        }
        QImage bitmap(50, 10, QImage::Format_ARGB32_Premultiplied);
        list.Draw(1, bitmap);
        // Image 1 starts at x = 50, so this pixel comes from (70, 5) of the strip, in the blue
        // half.
        QCOMPARE(bitmap.pixel(20, 5), qRgb(0, 0, 255));
    }
};

QTEST_MAIN(Toolkit_test)
#include "toolkit_test.moc"
