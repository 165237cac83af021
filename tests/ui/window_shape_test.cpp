// The window opens as a growing circle and closes as a shrinking one; every
// close request goes through the guard.
#include <QCloseEvent>
#include <QSessionManager>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/support/ui_fixture.h"
#include "tests/ui/window_parts.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

using namespace tuko;
using namespace tuko::testing;

namespace {

// The circle of radius r about the window's centre, as its mask holds it.
QRegion Circle(const QWidget& window, int r) {
    const int cx = window.width() / 2, cy = window.height() / 2;
    return QRegion(cx - r, cy - r, 2 * r, 2 * r, QRegion::Ellipse);
}

// The window's mask while that circle is its shape: the circle while it cuts
// off a corner of the window, no mask at all once every corner lies within it
// (the same on the screen, and a window that window managers frame).
QRegion Shape_of(const QWidget& window, int r) {
    const int cx = window.width() / 2, cy = window.height() / 2;
    const double farthest =
        std::hypot(std::max(cx, window.width() - cx), std::max(cy, window.height() - cy));
    return farthest < r ? QRegion() : Circle(window, r);
}

// A close request as the window manager's close box sends it; true if let through.
bool Close_box(Main_window& main_window) {
    QCloseEvent event;
    QApplication::sendEvent(&main_window, &event);
    return event.isAccepted();
}

// Stands in for Qt's QSessionManager, which only Qt can make.
struct Stand_in_session_manager {
    int cancels = 0;
    void cancel() { ++cancels; }
};

}  // namespace

class Window_shape_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> main_window;
    std::unique_ptr<Main_window_parts> parts;
    int R = 0;

    void Open() {
        folder = std::make_unique<Game_folder>();
        main_window = std::make_unique<Main_window>();
        main_window->show();
        parts = std::make_unique<Main_window_parts>(*main_window);
        R = (main_window->width() / 2 + 90) / 10 * 10;
    }
    void Tick_and_expect(int r) {
        parts->Shape->Tick();
        QCOMPARE(main_window->mask(), Shape_of(*main_window, r));
    }
    // A refused request changes neither the mask nor the timer.
    void Refused_changes_nothing() {
        const bool timer = parts->Shape->Running();
        const QRegion mask = main_window->mask();
        QVERIFY(!main_window->close());
        QVERIFY(!Close_box(*main_window));
        QVERIFY(main_window->isVisible());
        QCOMPARE(parts->Shape->Running(), timer);
        QCOMPARE(main_window->mask(), mask);
    }
    // The opening from radius `from` on, to its end.
    void Run_opening(int from = 10) {
        for (int r = from; r <= R; r += 10) Tick_and_expect(r);
        parts->Shape->Tick();
        QVERIFY(!parts->Shape->Running());
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    void cleanup() {
        parts.reset();
        main_window.reset();
        folder.reset();
    }

    void startsAsOnePixelAtTheCorner() {
        Open();
        QCOMPARE(main_window->mask(), QRegion(0, 0, 1, 1));
        QVERIFY(parts->Shape->Guarding());
        QVERIFY(parts->Shape->Running());
        QCOMPARE(Window_shape::Tick_ms, 50);
        QCOMPARE(R, 260);     // 350 wide: a bound of 265
        Tick_and_expect(10);  // the first circle, about the centre
    }

    void opensCircleByCircleAndStops() {
        Open();
        for (int r = 10; r <= R; r += 10) {
            Tick_and_expect(r);
            QVERIFY(parts->Shape->Running());
        }
        parts->Shape->Tick();  // the stop test: R + 10 exceeds the bound
        QVERIFY(!parts->Shape->Running());
        QCOMPARE(main_window->mask(), QRegion());  // the full circle holds the whole window

        main_window->showMinimized();
        main_window->showNormal();
        QCOMPARE(main_window->mask(), QRegion());
    }

    // Shaped while the circle cuts something off: unshaped from the first
    // circle that holds the whole window on, shaped again from the first of the
    // closing that does not; a window too tall for the full circle keeps it.
    void shapedOnlyWhileTheCircleCutsTheWindow_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("first_whole");      // 0: never whole
        QTest::addRow("350 x 318") << 318 << 240;  // corners 236 px from the centre
        QTest::addRow("350 x 399") << 399 << 0;    // corners 266 px out, beyond 260
    }
    void shapedOnlyWhileTheCircleCutsTheWindow() {
        QFETCH(int, height);
        QFETCH(int, first_whole);
        QWidget window;
        window.resize(350, height);
        Window_shape shape(window);
        shape.Set_up();
        shape.Start();
        const auto expect = [&](int r) {
            const bool whole = first_whole != 0 && r >= first_whole;
            QCOMPARE(window.mask(), whole ? QRegion() : Circle(window, r));
        };
        for (int r = 10; r <= 260; r += 10) {
            shape.Tick();
            expect(r);
        }
        shape.Tick();
        QVERIFY(!shape.Running());
        expect(260);
        bool can_close = true;
        shape.Close_requested(can_close);
        for (int r = 260; r >= 10; r -= 10) {
            shape.Tick();
            expect(r);
        }
    }

    void boundIsStrict() {
        // A window 340 wide: a bound of 260, equal to its last circle, which is
        // still drawn; the next tick stops.
        QWidget window;
        window.resize(340, 300);
        Window_shape shape(window);
        shape.Set_up();
        shape.Start();
        for (int r = 10; r <= 260; r += 10) {
            shape.Tick();
            QCOMPARE(window.mask(), Shape_of(window, r));
        }
        QVERIFY(shape.Running());
        shape.Tick();
        QVERIFY(!shape.Running());
        QCOMPARE(window.mask(), Shape_of(window, 260));
    }

    void requestsWhileOpeningChangeNothing() {
        Open();
        Refused_changes_nothing();
        Tick_and_expect(10);
        Tick_and_expect(20);
        Refused_changes_nothing();
        Run_opening(30);  // the opening ran on as before to its end, and stays open
        QVERIFY(main_window->isVisible());
    }

    void closeRequestShrinksTheCircleThenCloses() {
        Open();
        Run_opening();
        QVERIFY(!main_window->close());
        QVERIFY(main_window->isVisible());
        QVERIFY(parts->Shape->Running());
        for (int r = R; r >= 10; r -= 10) {
            Tick_and_expect(r);
            if (r == R / 2) Refused_changes_nothing();
        }
        QVERIFY(main_window->isVisible());
        QVERIFY(parts->Shape->Guarding());
        parts->Shape->Tick();
        QVERIFY(!parts->Shape->Guarding());
        QVERIFY(!main_window->isVisible());
        QVERIFY(!parts->Shape->Running());
    }

    void everyCloseRoadIsGuarded_data() {
        QTest::addColumn<int>("road");
        QTest::addRow("menu Exit") << 0;
        QTest::addRow("close box") << 1;
    }
    void everyCloseRoadIsGuarded() {
        QFETCH(int, road);
        Open();
        Run_opening();
        if (road == 0)
            parts->Exit_item->trigger();
        else
            QVERIFY(!Close_box(*main_window));
        QVERIFY(main_window->isVisible());
        QVERIFY(parts->Shape->Running());
        Tick_and_expect(R);  // the closing: shrinking from the full circle
        Tick_and_expect(R - 10);
    }

    void shutdownQueryIsRefusedOnceThenTheWindowClosesByItself() {
        Open();
        Run_opening();
        Stand_in_session_manager manager;
        parts->Shape->Shutdown_query(manager);
        QCOMPARE(manager.cancels, 1);
        QVERIFY(main_window->isVisible());
        QVERIFY(parts->Shape->Running());
        Tick_and_expect(R);
        Tick_and_expect(R - 10);
        int ticks = 2;
        while (parts->Shape->Running() && ticks < 100) {
            parts->Shape->Tick();
            ++ticks;
        }
        QCOMPARE(ticks, R / 10 + 1);
        QVERIFY(!main_window->isVisible());
        Stand_in_session_manager later;
        parts->Shape->Shutdown_query(later);  // the guard is down: let through
        QCOMPARE(later.cancels, 0);
    }

    void theShutdownQueryIsWhatTheSessionSignalRuns() {
        Open();
        Run_opening();
        // Qt keeps its session manager as a child of the application.
        if (auto* manager = qApp->findChild<QSessionManager*>()) {
            emit qApp->commitDataRequest(*manager);
            QVERIFY(parts->Shape->Running());  // the closing began
            QVERIFY(main_window->isVisible());
        }
        QVERIFY(QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, parts->Shape,
                                    &Window_shape::Shutdown_query<QSessionManager>));
    }

    // Last: runs the real event loop to its end.
    void exitEndsTheRunWithCodeZero() {
        // Windows closed by the tests before may have left a request to quit.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        Open();
        auto about_box = std::make_unique<About_box>();
        main_window->Set_about_box(about_box.get());
        // Exit during the opening is ignored; Exit once it is open starts the
        // closing, seen under way before the window goes.
        QTimer::singleShot(0, [this] { parts->Exit_item->trigger(); });
        enum { Opening, Closing, Seen } stage = Opening;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            if (stage == Opening && !parts->Shape->Running()) {
                stage = Closing;
                parts->Exit_item->trigger();
            } else if (stage == Closing && main_window->isVisible() && parts->Shape->Guarding() &&
                       !main_window->mask().isEmpty() &&
                       main_window->mask().boundingRect().width() < 2 * (R - 10)) {
                stage = Seen;  // a circle smaller than the opening ever ended with
            }
        });
        watch.start();
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(stage, Seen);
        QVERIFY(!main_window->isVisible());
        QVERIFY(!parts->Shape->Guarding());
    }
};

QTEST_MAIN(Window_shape_test)
#include "window_shape_test.moc"
