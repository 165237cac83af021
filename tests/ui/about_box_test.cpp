// The about box: how it hides, its keys, and the main window waiting for it.
#include "ui/about_box.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "tests/support/ui_fixture.h"
#include "ui/main_window.h"

using namespace tuko;
using namespace tuko::testing;
using tuko::toolkit::Since_start_up;

class About_box_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> main_window;
    std::unique_ptr<About_box> about_box;

    // Counts the paint events a widget gets, and what they covered.
    struct Paint_count : QObject {
        explicit Paint_count(QWidget* widget) { widget->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++count;
                region += static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
        int count = 0;
        QRegion region;
    };

    // Runs About and, once the box is up, `inside`; then hides the box with `hide`.
    void About(std::function<void()> inside, std::function<void()> hide) {
        QTimer::singleShot(20, [inside, hide] {
            inside();
            hide();
        });
        main_window->About_item->trigger();
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    void init() {
        folder = std::make_unique<Game_folder>();
        main_window = std::make_unique<Main_window>();
        about_box = std::make_unique<About_box>();
        main_window->About = about_box.get();
        main_window->show();
    }
    void cleanup() {
        about_box.reset();
        main_window.reset();
        folder.reset();
    }

    void designProperties() {
        QCOMPARE(about_box->windowTitle(), QString("О программе"));
        QCOMPARE(about_box->size(), QSize(397, 109));
        QCOMPARE(about_box->minimumSize(), about_box->maximumSize());
        QCOMPARE(about_box->pos(), QPoint(202, 134));
        QVERIFY(!(about_box->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about_box->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(about_box->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(about_box->isHidden());
        QCOMPARE(about_box->Ok_button->text(), QString("Ok"));
        QCOMPARE(about_box->Ok_button->geometry(), QRect(168, 80, 75, 25));
        QCOMPARE(about_box->Banner->geometry(), QRect(10, 10, 311, 57));
        QCOMPARE(about_box->Frame->geometry(), QRect(4, 4, 389, 70));
        QCOMPARE(about_box->Banner_box->geometry(), QRect(8, 8, 314, 62));
        for (QWidget* w : about_box->findChildren<QWidget*>())
            QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == about_box->Ok_button);
    }

    void everyHidingRoadEndsTheWait_data() {
        QTest::addColumn<int>("road");
        QTest::addRow("Ok clicked") << 0;
        QTest::addRow("close box") << 1;
        QTest::addRow("Enter") << 2;
        QTest::addRow("Space") << 3;
    }
    void everyHidingRoadEndsTheWait() {
        QFETCH(int, road);
        QPointer<About_box> box = about_box.get();
        bool was_up = false;
        About([&] { was_up = about_box->isVisible() && !main_window->isEnabled(); },
              [&] {
                  switch (road) {
                      case 0:
                          QTest::mouseClick(about_box->Ok_button, Qt::LeftButton);
                          break;
                      case 1:
                          about_box->close();
                          break;
                      case 2:
                          QTest::keyClick(about_box->Ok_button, Qt::Key_Return);
                          break;
                      default:
                          QTest::keyClick(about_box->Ok_button, Qt::Key_Space);
                          break;
                  }
              });
        QVERIFY(was_up);
        QVERIFY(box);  // hidden, not destroyed
        QVERIFY(about_box->isHidden());
        QVERIFY(main_window->isEnabled());
        QVERIFY(main_window->isVisible());
    }

    void escapeDoesNothing() {
        bool still_up = false;
        About(
            [&] {
                QTest::keyClick(about_box.get(), Qt::Key_Escape);
                QTest::keyClick(about_box->Ok_button, Qt::Key_Escape);
                still_up = about_box->isVisible();
            },
            [&] { about_box->Ok_button->click(); });
        QVERIFY(still_up);
    }

    void mainWindowTakesNoInputMeanwhileButTimersTick() {
        QTest::mouseClick(main_window->Title_picture, Qt::LeftButton);  // play
        main_window->Scroll_timer.Set_enabled(true);
        const int top = main_window->Victory_text->y();
        int player_x = -1;
        About(
            [&] {
                QTest::keyClick(main_window.get(), Qt::Key_Down);
                QTest::mouseClick(main_window->Cells[0][0], Qt::LeftButton);
                player_x = main_window->game.Player_y;
                QTest::qWait(350);  // the victory text's timer goes on
            },
            [&] { about_box->Ok_button->click(); });
        QCOMPARE(player_x, 1);
        QVERIFY(main_window->Victory_text->y() < top);
        QTest::keyClick(main_window.get(), Qt::Key_Down);  // input is back
        QCOMPARE(main_window->game.Player_y, 2);
    }

    void minimizingTheBoxDoesNotEndTheWait() {
        bool still_waiting = false;
        QTimer::singleShot(20, [&] { about_box->showMinimized(); });
        QTimer::singleShot(200, [&] {
            still_waiting = !main_window->isEnabled() && about_box->isVisible();
            about_box->showNormal();
            about_box->Ok_button->click();
        });
        main_window->About_item->trigger();
        QTest::qWait(250);  // had the wait ended early, the check still runs
        QVERIFY(still_waiting);
        QVERIFY(main_window->isEnabled());
    }

    void shownInFrontOfTheMainWindowAsItsOwn() {
        bool owned = false;
        About(
            [&] {
                owned = about_box->windowHandle()->transientParent() == main_window->windowHandle();
            },
            [&] { about_box->Ok_button->click(); });
        QVERIFY(owned);
        QCOMPARE(about_box->windowType(), Qt::Dialog);
    }

    void disabledMainWindowRefusesCloseRequests() {
        while (main_window->Shape.Shape_timer.Enabled()) main_window->Shape.Shape_tick();  // open
        bool refused = false, closing = true;
        About(
            [&] {
                QCloseEvent request;
                QApplication::sendEvent(main_window.get(), &request);
                refused = !request.isAccepted();
                closing = main_window->Shape.Shape_timer.Enabled();
            },
            [&] { about_box->Ok_button->click(); });
        QVERIFY(refused);
        QVERIFY(!closing);
        QVERIFY(main_window->isVisible());
    }

    void shutdownWhileTheBoxIsUpStillEndsTheGame() {
        while (main_window->Shape.Shape_timer.Enabled()) main_window->Shape.Shape_tick();  // open
        struct {
            int cancels = 0;
            void cancel() { ++cancels; }
        } manager;
        bool closed = false;
        About(
            [&] {
                main_window->Shape.Shutdown_query(manager);
                while (main_window->Shape.Shape_timer.Enabled()) main_window->Shape.Shape_tick();
                closed = !main_window->isVisible();
            },
            [&] { about_box->Ok_button->click(); });
        QCOMPARE(manager.cancels, 1);
        QVERIFY(closed);
        QVERIFY(!main_window->isVisible());  // not shown again when the wait ends
    }

    void reappearsWhereItWasLeft() {
        About([&] { about_box->move(300, 222); }, [&] { about_box->Ok_button->click(); });
        QPoint again;
        About([&] { again = about_box->pos(); }, [&] { about_box->Ok_button->click(); });
        QCOMPARE(again, QPoint(300, 222));
    }

    void bannerCyclesFromStartUpShownOrNot() {
        // The cycle is read from a clock; this one the test sets by hand.
        std::int64_t now = 0;
        toolkit::Animated_picture& banner = *about_box->Banner;
        banner.Set_clock([&now] { return now; });
        Paint_count banner_paints(&banner);
        QCOMPARE(banner.Frame_count(), 50);
        const int first = banner.Current_frame();
        QCOMPARE(first, 0);
        now = 350;
        QTest::qWait(150);
        QVERIFY(about_box->isHidden());
        QVERIFY(banner.Current_frame() != first);
        QCOMPARE(banner.Current_frame(), 3);
        QVERIFY(!banner.Ticking());  // hidden: nothing ticks, nothing repaints
        QCOMPARE(banner_paints.count, 0);

        int shown_frame = -1;
        int next_frame = -1;
        bool ticking = false;
        About(
            [&] {
                shown_frame = banner.Shown_frame();
                ticking = banner.Ticking();
                now = 460;  // the box up: the next frame comes by itself
                QTRY_COMPARE_WITH_TIMEOUT(banner.Shown_frame(), 4, 1000);
                next_frame = banner.Shown_frame();
            },
            [&] { about_box->Ok_button->click(); });
        QVERIFY(shown_frame != first);  // reopening does not restart it
        QCOMPARE(shown_frame, 3);
        QVERIFY(ticking);
        QCOMPARE(next_frame, 4);
        QVERIFY(!banner.Ticking());

        // After the last frame comes the first again, for ever.
        const struct {
            std::int64_t ms;
            int frame;
        } cycle[] = {{4999, 49}, {5000, 0}, {5099, 0}, {5100, 1}, {7 * 5000 + 1234, 12}};
        for (const auto& at : cycle) {
            now = at.ms;
            QCOMPARE(banner.Current_frame(), at.frame);
        }
    }

    // With the box up only the banner repaints, within its own rectangle (the
    // part that differs from the frame before), once for each frame of the
    // cycle: 100 ms a frame on the program's clock. The screen then shows the
    // frame whole, as a full repaint draws it.
    void theTurningBannerRepaintsOnlyItsRectangle() {
        Paint_count box_paints(about_box.get());
        Paint_count banner_paints(about_box->Banner);
        QImage on_screen, afresh;
        About(
            [&] {
                QTest::qWait(100);  // the box's first paint
                box_paints.count = 0;
                banner_paints.count = 0;
                banner_paints.region = {};
                QTest::qWait(1050);
                toolkit::Animated_picture* banner = about_box->Banner;
                std::int64_t now = Since_start_up();
                banner->Set_clock([&now] { return now; });  // held still for the look
                QTest::qWait(20);
                on_screen = about_box->screen()
                                ->grabWindow(about_box->winId(), banner->x(), banner->y(),
                                             banner->width(), banner->height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
                afresh = banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
            },
            [&] { about_box->Ok_button->click(); });
        QCOMPARE(box_paints.count, 0);
        // About ten; fewer on a loaded machine, where frames are skipped, never more.
        QVERIFY2(banner_paints.count >= 1 && banner_paints.count <= 12,
                 qPrintable(QString::number(banner_paints.count)));
        QVERIFY(!banner_paints.region.isEmpty());
        QVERIFY(about_box->Banner->rect().contains(banner_paints.region.boundingRect()));
        QCOMPARE(on_screen, afresh);
    }
};

QTEST_MAIN(About_box_test)
#include "about_box_test.moc"
