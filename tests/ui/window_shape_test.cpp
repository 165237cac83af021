// The window opens as a growing circle and closes as a shrinking one; every
// close request goes through the guard.
#include <QCloseEvent>
#include <QSessionManager>
#include <QtTest>
#include <memory>

#include "tests/support/ui_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

using namespace tuko;
using namespace tuko::testing;

namespace {

QRegion Circle(const Main_window& form, int r) {
    return QRegion(form.Shape.Iris_cx - r, form.Shape.Iris_cy - r, 2 * r, 2 * r, QRegion::Ellipse);
}

// A close request as the window manager's close box sends it; true if let through.
bool Close_box(Main_window& form) {
    QCloseEvent event;
    QApplication::sendEvent(&form, &event);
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
    std::unique_ptr<Main_window> form;
    int R = 0;

    void Open() {
        folder = std::make_unique<Game_folder>();
        form = std::make_unique<Main_window>();
        form->show();
        R = (form->Shape.Iris_cx + 90) / 10 * 10;
    }
    void Refused_changes_nothing() {
        const int rx = form->Shape.Iris_rx, step = form->Shape.Iris_step;
        const bool timer = form->Shape.Shape_timer.Enabled();
        const QRegion mask = form->mask();
        QVERIFY(!form->close());
        QVERIFY(!Close_box(*form));
        QVERIFY(form->isVisible());
        QCOMPARE(form->Shape.Iris_rx, rx);
        QCOMPARE(form->Shape.Iris_step, step);
        QCOMPARE(form->Shape.Shape_timer.Enabled(), timer);
        QCOMPARE(form->mask(), mask);
    }
    void Run_opening() {
        for (int r = 10; r <= R; r += 10) form->Shape.Shape_tick();
        form->Shape.Shape_tick();
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    void cleanup() {
        form.reset();
        folder.reset();
    }

    void startsAsOnePixelAroundTheCentre() {
        Open();
        QCOMPARE(form->mask(), QRegion(0, 0, 1, 1));
        QCOMPARE(form->Shape.Iris_cx, form->width() / 2);
        QCOMPARE(form->Shape.Iris_cy, form->height() / 2);
        QCOMPARE(form->Shape.Iris_rx, 10);
        QCOMPARE(form->Shape.Iris_ry, 10);
        QCOMPARE(form->Shape.Iris_step, 10);
        QVERIFY(form->Shape.Closing_guard);
        QVERIFY(form->Shape.Shape_timer.Enabled());
        QCOMPARE(form->Shape.Shape_timer.Interval(), 50);
        QCOMPARE(R, 260);  // 350 wide: a bound of 265
    }

    void opensCircleByCircleAndStops() {
        Open();
        for (int r = 10; r <= R; r += 10) {
            form->Shape.Shape_tick();
            QCOMPARE(form->mask(), Circle(*form, r));
            QVERIFY(form->Shape.Shape_timer.Enabled());
        }
        QCOMPARE(form->Shape.Iris_rx, R + 10);
        form->Shape.Shape_tick();  // the stop test: R + 10 exceeds the bound
        QVERIFY(!form->Shape.Shape_timer.Enabled());
        QCOMPARE(form->Shape.Iris_rx, R);
        QCOMPARE(form->Shape.Iris_ry, R);
        QCOMPARE(form->Shape.Iris_step, -10);
        QCOMPARE(form->mask(), Circle(*form, R));

        form->showMinimized();
        form->showNormal();
        QCOMPARE(form->mask(), Circle(*form, R));
    }

    void boundIsStrict() {
        // A radius equal to the bound is still drawn.
        Open();
        form->Shape.Iris_cx = 170;  // bound 260, equal to R
        form->Shape.Iris_rx = 260;
        form->Shape.Shape_tick();
        QVERIFY(form->Shape.Shape_timer.Enabled());
        QCOMPARE(form->Shape.Iris_rx, 270);
        form->Shape.Shape_tick();
        QVERIFY(!form->Shape.Shape_timer.Enabled());
    }

    void requestsWhileOpeningChangeNothing() {
        Open();
        Refused_changes_nothing();
        form->Shape.Shape_tick();
        form->Shape.Shape_tick();
        Refused_changes_nothing();
        Run_opening();
        QVERIFY(!form->Shape.Shape_timer.Enabled());  // the opening ran to its end and stays open
        QVERIFY(form->isVisible());
    }

    void closeRequestShrinksTheCircleThenCloses() {
        Open();
        Run_opening();
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(form->Shape.Shape_timer.Enabled());
        for (int r = R; r >= 10; r -= 10) {
            form->Shape.Shape_tick();
            QCOMPARE(form->mask(), Circle(*form, r));
            if (r == R / 2) Refused_changes_nothing();
        }
        QVERIFY(form->isVisible());
        QCOMPARE(form->Shape.Iris_rx, 0);
        form->Shape.Shape_tick();
        QVERIFY(!form->Shape.Closing_guard);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->Shape.Shape_timer.Enabled());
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
            form->Exit_item->trigger();
        else
            QVERIFY(!Close_box(*form));
        QVERIFY(form->isVisible());
        QVERIFY(form->Shape.Shape_timer.Enabled());
        QCOMPARE(form->Shape.Iris_step, -10);
    }

    void shutdownQueryIsRefusedOnceThenTheWindowClosesByItself() {
        Open();
        Run_opening();
        Stand_in_session_manager manager;
        form->Shape.Shutdown_query(manager);
        QCOMPARE(manager.cancels, 1);
        QVERIFY(form->isVisible());
        QVERIFY(form->Shape.Shape_timer.Enabled());
        QCOMPARE(form->Shape.Iris_step, -10);
        int ticks = 0;
        while (form->Shape.Shape_timer.Enabled() && ticks < 100) {
            form->Shape.Shape_tick();
            ++ticks;
        }
        QCOMPARE(ticks, R / 10 + 1);
        QVERIFY(!form->isVisible());
        Stand_in_session_manager later;
        form->Shape.Shutdown_query(later);  // the guard is down: let through
        QCOMPARE(later.cancels, 0);
    }

    void theShutdownQueryIsWhatTheSessionSignalRuns() {
        Open();
        Run_opening();
        // Qt keeps its session manager as a child of the application.
        if (auto* manager = qApp->findChild<QSessionManager*>()) {
            emit qApp->commitDataRequest(*manager);
            QVERIFY(form->Shape.Shape_timer.Enabled());  // the closing began
            QVERIFY(form->isVisible());
        }
        QVERIFY(QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, &form->Shape,
                                    &Window_shape::Shutdown_query<QSessionManager>));
    }

    // Last: runs the real event loop to its end.
    void exitEndsTheRunWithCodeZero() {
        // Windows closed by the tests before may have left a request to quit.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        Open();
        auto about_box = std::make_unique<About_box>();
        form->About = about_box.get();
        // Exit during the opening is ignored; Exit once it is open starts the
        // closing, seen under way before the window goes.
        QTimer::singleShot(0, [this] { form->Exit_item->trigger(); });
        enum { Opening, Closing, Seen } stage = Opening;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            if (stage == Opening && !form->Shape.Shape_timer.Enabled()) {
                stage = Closing;
                form->Exit_item->trigger();
            } else if (stage == Closing && form->Shape.Iris_rx < R - 10) {
                if (form->isVisible() && form->Shape.Closing_guard && form->Shape.Iris_step == -10)
                    stage = Seen;
            }
        });
        watch.start();
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(stage, Seen);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->Shape.Closing_guard);
    }
};

QTEST_MAIN(Window_shape_test)
#include "window_shape_test.moc"
