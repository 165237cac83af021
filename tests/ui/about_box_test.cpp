// The about box: how it hides, its keys, and the main window waiting for it.
#include "ui/about_box.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <vector>

#include "tests/support/ui_fixture.h"
#include "tests/ui/window_parts.h"
#include "ui/main_window.h"

using namespace tuko;
using namespace tuko::testing;
using tuko::toolkit::Since_start_up;

class About_box_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> main_window;
    std::unique_ptr<About_box> about_box;
    std::unique_ptr<Main_window_parts> parts;
    std::unique_ptr<About_box_parts> box_parts;

    // Counts the paint events a widget gets, and what they covered.
    struct Paint_count : QObject {
        explicit Paint_count(QWidget* widget) { widget->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++count;
                region += static_cast<QPaintEvent*>(event)->region();
            }
            // False passes the event on, so the widget still paints as usual.
            return false;
        }
        int count = 0;
        QRegion region;
    };

    // The regions of the paint events a widget gets, in order.
    struct Paint_regions : QObject {
        explicit Paint_regions(QWidget* widget) { widget->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !rendering)
                regions.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
        std::vector<QRegion> regions;
        bool rendering = false;
    };

    // `area` of the widget painted into a picture of the screen's pixels.
    static QImage Rendered(QWidget* widget, const QRegion& area) {
        const qreal ratio = widget->devicePixelRatioF();
        QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        widget->render(&image, QPoint(), area, {});
        return image;
    }

    // Runs About and, once the box is up, `inside`; then hides the box with `hide`.
    void About(std::function<void()> inside, std::function<void()> hide) {
        QTimer::singleShot(20, [inside, hide] {
            inside();
            hide();
        });
        parts->About_item->trigger();
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    void init() {
        folder = std::make_unique<Game_folder>();
        main_window = std::make_unique<Main_window>();
        about_box = std::make_unique<About_box>();
        main_window->Set_about_box(about_box.get());
        main_window->show();
        parts = std::make_unique<Main_window_parts>(*main_window);
        box_parts = std::make_unique<About_box_parts>(*about_box);
    }
    void cleanup() {
        box_parts.reset();
        parts.reset();
        about_box.reset();
        main_window.reset();
        folder.reset();
    }

    void partsInTheirPlaces() {
        QCOMPARE(about_box->windowTitle(), QString("О программе"));
        QCOMPARE(about_box->size(), QSize(397, 109));
        QCOMPARE(about_box->minimumSize(), about_box->maximumSize());
        QCOMPARE(about_box->pos(), QPoint(202, 134));
        QVERIFY(!(about_box->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about_box->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(about_box->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(about_box->isHidden());
        QCOMPARE(box_parts->Ok_button->text(), QString("Ok"));
        QCOMPARE(box_parts->Ok_button->geometry(), QRect(168, 80, 75, 25));
        QCOMPARE(box_parts->Banner->geometry(), QRect(10, 10, 311, 57));
        QCOMPARE(box_parts->Frame->geometry(), QRect(4, 4, 389, 70));
        QCOMPARE(box_parts->Banner_box->geometry(), QRect(8, 8, 314, 62));
        for (QWidget* w : about_box->findChildren<QWidget*>())
            QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == box_parts->Ok_button);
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
                          QTest::mouseClick(box_parts->Ok_button, Qt::LeftButton);
                          break;
                      case 1:
                          about_box->close();
                          break;
                      case 2:
                          QTest::keyClick(box_parts->Ok_button, Qt::Key_Return);
                          break;
                      default:
                          QTest::keyClick(box_parts->Ok_button, Qt::Key_Space);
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
                QTest::keyClick(box_parts->Ok_button, Qt::Key_Escape);
                still_up = about_box->isVisible();
            },
            [&] { box_parts->Ok_button->click(); });
        QVERIFY(still_up);
    }

    void mainWindowTakesNoInputMeanwhileButTimersTick() {
        QTest::mouseClick(parts->Title_picture, Qt::LeftButton);  // play
        parts->Scroll_timer->Set_active(true);
        const int top = parts->Victory_text->y();
        int player_x = -1;
        About(
            [&] {
                QTest::keyClick(main_window.get(), Qt::Key_Down);
                QTest::mouseClick(parts->Cells[0][0], Qt::LeftButton);
                player_x = main_window->Game_state().Player_y;
                QTest::qWait(350);  // the victory text's timer goes on
            },
            [&] { box_parts->Ok_button->click(); });
        QCOMPARE(player_x, 1);
        QVERIFY(parts->Victory_text->y() < top);
        QTest::keyClick(main_window.get(), Qt::Key_Down);  // input is back
        QCOMPARE(main_window->Game_state().Player_y, 2);
    }

    void minimizingTheBoxDoesNotEndTheWait() {
        bool still_waiting = false;
        QTimer::singleShot(20, [&] { about_box->showMinimized(); });
        QTimer::singleShot(200, [&] {
            still_waiting = !main_window->isEnabled() && about_box->isVisible();
            about_box->showNormal();
            box_parts->Ok_button->click();
        });
        parts->About_item->trigger();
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
            [&] { box_parts->Ok_button->click(); });
        QVERIFY(owned);
        QCOMPARE(about_box->windowType(), Qt::Dialog);
    }

    void disabledMainWindowRefusesCloseRequests() {
        while (parts->Shape->Running()) parts->Shape->Tick();  // open
        bool refused = false, closing = true;
        About(
            [&] {
                QCloseEvent request;
                QApplication::sendEvent(main_window.get(), &request);
                refused = !request.isAccepted();
                closing = parts->Shape->Running();
            },
            [&] { box_parts->Ok_button->click(); });
        QVERIFY(refused);
        QVERIFY(!closing);
        QVERIFY(main_window->isVisible());
    }

    void shutdownWhileTheBoxIsUpStillEndsTheGame() {
        while (parts->Shape->Running()) parts->Shape->Tick();  // open
        struct {
            int cancels = 0;
            void cancel() { ++cancels; }
        } manager;
        bool closed = false;
        About(
            [&] {
                parts->Shape->Shutdown_query(manager);
                while (parts->Shape->Running()) parts->Shape->Tick();
                closed = !main_window->isVisible();
            },
            [&] { box_parts->Ok_button->click(); });
        QCOMPARE(manager.cancels, 1);
        QVERIFY(closed);
        QVERIFY(!main_window->isVisible());  // not shown again when the wait ends
    }

    void reappearsWhereItWasLeft() {
        About([&] { about_box->move(300, 222); }, [&] { box_parts->Ok_button->click(); });
        QPoint again;
        About([&] { again = about_box->pos(); }, [&] { box_parts->Ok_button->click(); });
        QCOMPARE(again, QPoint(300, 222));
    }

    void bannerCyclesFromStartUpShownOrNot() {
        // The cycle is read from a clock; this one the test sets by hand.
        std::int64_t now = 0;
        toolkit::Animated_picture& banner = *box_parts->Banner;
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
            [&] { box_parts->Ok_button->click(); });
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
        Paint_count banner_paints(box_parts->Banner);
        QImage on_screen, afresh;
        int cycle_paints = 0;  // counted before the grabs below, which paint too
        QRegion cycle_region;
        About(
            [&] {
                QTest::qWait(100);  // the box's first paint
                box_paints.count = 0;
                banner_paints.count = 0;
                banner_paints.region = {};
                QTest::qWait(1050);
                cycle_paints = banner_paints.count;
                cycle_region = banner_paints.region;
                toolkit::Animated_picture* banner = box_parts->Banner;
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
            [&] { box_parts->Ok_button->click(); });
        QCOMPARE(box_paints.count, 0);
        // About ten; fewer on a loaded machine, where frames are skipped, never more.
        QVERIFY2(cycle_paints >= 1 && cycle_paints <= 12,
                 qPrintable(QString::number(cycle_paints)));
        QVERIFY(!cycle_region.isEmpty());
        QVERIFY(box_parts->Banner->rect().contains(cycle_region.boundingRect()));
        // (The offscreen platform hands out only a window's first pixel per
        // point: this look is for one pixel a point; the next test for all.)
        if (about_box->devicePixelRatioF() == 1) QCOMPARE(on_screen, afresh);
    }

    // Frame after frame, each repainting only what changed, the banner then
    // holds each frame whole as a full repaint draws it, at every scale: no
    // seam where a part repainted meets the rest. The repaints are replayed
    // into a picture of the window's own pixels.
    void frameByFrameAsAFullRepaint() {
        toolkit::Animated_picture* banner = box_parts->Banner;
        std::int64_t now = 0;
        banner->Set_clock([&now] { return now; });
        Paint_regions painted(banner);
        QImage held, afresh;
        About(
            [&] {
                QTest::qWait(50);
                held = Rendered(banner, banner->rect());
                for (int frame = 1; frame <= 30; ++frame) {
                    painted.regions.clear();
                    now = frame * 100 + 50;
                    banner->Set_clock([&now] { return now; });  // the frame change, at once
                    const std::vector<QRegion> regions = std::move(painted.regions);
                    painted.rendering = true;  // the replay's own paints are not repaints
                    // (render() puts the region's corner at the offset given.)
                    for (const QRegion& region : regions)
                        banner->render(&held, region.boundingRect().topLeft(), region, {});
                    painted.rendering = false;
                }
                afresh = Rendered(banner, banner->rect());
            },
            [&] { box_parts->Ok_button->click(); });
        QCOMPARE(held.size(), afresh.size());
        QCOMPARE(held, afresh);
    }
};

// Makes the QApplication and runs the private slots. The .moc include has to follow because a
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(About_box_test)
#include "about_box_test.moc"
