// The about box: how it hides, its keys, and the main window waiting for it.
#include "about_box.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "main_window.h"
#include "ui_fixture.h"

using namespace tuko;
using namespace tuko::testing;
using tuko::toolkit::Since_start_up;

class About_box_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> form1;
    std::unique_ptr<About_box> form2;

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
        form1->About_item->trigger();
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    void init() {
        folder = std::make_unique<Game_folder>();
        form1 = std::make_unique<Main_window>();
        form2 = std::make_unique<About_box>();
        form1->About = form2.get();
        form1->show();
    }
    void cleanup() {
        form2.reset();
        form1.reset();
        folder.reset();
    }

    void designProperties() {
        QCOMPARE(form2->windowTitle(), QString("О программе"));
        QCOMPARE(form2->size(), QSize(397, 109));
        QCOMPARE(form2->minimumSize(), form2->maximumSize());
        QCOMPARE(form2->pos(), QPoint(202, 134));
        QVERIFY(!(form2->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form2->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form2->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(form2->isHidden());
        QCOMPARE(form2->Ok_button->text(), QString("Ok"));
        QCOMPARE(form2->Ok_button->geometry(), QRect(168, 80, 75, 25));
        QCOMPARE(form2->Banner->geometry(), QRect(10, 10, 311, 57));
        QCOMPARE(form2->Frame->geometry(), QRect(4, 4, 389, 70));
        QCOMPARE(form2->Banner_box->geometry(), QRect(8, 8, 314, 62));
        for (QWidget* w : form2->findChildren<QWidget*>())
            QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == form2->Ok_button);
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
        QPointer<About_box> box = form2.get();
        bool was_up = false;
        About([&] { was_up = form2->isVisible() && !form1->isEnabled(); },
              [&] {
                  switch (road) {
                      case 0:
                          QTest::mouseClick(form2->Ok_button, Qt::LeftButton);
                          break;
                      case 1:
                          form2->close();
                          break;
                      case 2:
                          QTest::keyClick(form2->Ok_button, Qt::Key_Return);
                          break;
                      default:
                          QTest::keyClick(form2->Ok_button, Qt::Key_Space);
                          break;
                  }
              });
        QVERIFY(was_up);
        QVERIFY(box);  // hidden, not destroyed
        QVERIFY(form2->isHidden());
        QVERIFY(form1->isEnabled());
        QVERIFY(form1->isVisible());
    }

    void escapeDoesNothing() {
        bool still_up = false;
        About(
            [&] {
                QTest::keyClick(form2.get(), Qt::Key_Escape);
                QTest::keyClick(form2->Ok_button, Qt::Key_Escape);
                still_up = form2->isVisible();
            },
            [&] { form2->Ok_button->click(); });
        QVERIFY(still_up);
    }

    void mainWindowTakesNoInputMeanwhileButTimersTick() {
        QTest::mouseClick(form1->Title_picture, Qt::LeftButton);  // play
        form1->Scroll_timer.Set_enabled(true);
        const int top = form1->Victory_text->y();
        int player_x = -1;
        About(
            [&] {
                QTest::keyClick(form1.get(), Qt::Key_Down);
                QTest::mouseClick(form1->Cells[0][0], Qt::LeftButton);
                player_x = form1->game.Player_y;
                QTest::qWait(350);  // the victory text's timer goes on
            },
            [&] { form2->Ok_button->click(); });
        QCOMPARE(player_x, 1);
        QVERIFY(form1->Victory_text->y() < top);
        QTest::keyClick(form1.get(), Qt::Key_Down);  // input is back
        QCOMPARE(form1->game.Player_y, 2);
    }

    void minimizingTheBoxDoesNotEndTheWait() {
        bool still_waiting = false;
        QTimer::singleShot(20, [&] { form2->showMinimized(); });
        QTimer::singleShot(200, [&] {
            still_waiting = !form1->isEnabled() && form2->isVisible();
            form2->showNormal();
            form2->Ok_button->click();
        });
        form1->About_item->trigger();
        QTest::qWait(250);  // had the wait ended early, the check still runs
        QVERIFY(still_waiting);
        QVERIFY(form1->isEnabled());
    }

    void shownInFrontOfTheMainWindowAsItsOwn() {
        bool owned = false;
        About([&] { owned = form2->windowHandle()->transientParent() == form1->windowHandle(); },
              [&] { form2->Ok_button->click(); });
        QVERIFY(owned);
        QCOMPARE(form2->windowType(), Qt::Dialog);
    }

    void disabledMainWindowRefusesCloseRequests() {
        while (form1->Shape.Shape_timer.Enabled()) form1->Shape.Shape_tick();  // open
        bool refused = false, closing = true;
        About(
            [&] {
                QCloseEvent request;
                QApplication::sendEvent(form1.get(), &request);
                refused = !request.isAccepted();
                closing = form1->Shape.Shape_timer.Enabled();
            },
            [&] { form2->Ok_button->click(); });
        QVERIFY(refused);
        QVERIFY(!closing);
        QVERIFY(form1->isVisible());
    }

    void shutdownWhileTheBoxIsUpStillEndsTheGame() {
        while (form1->Shape.Shape_timer.Enabled()) form1->Shape.Shape_tick();  // open
        struct {
            int cancels = 0;
            void cancel() { ++cancels; }
        } manager;
        bool closed = false;
        About(
            [&] {
                form1->Shape.Shutdown_query(manager);
                while (form1->Shape.Shape_timer.Enabled()) form1->Shape.Shape_tick();
                closed = !form1->isVisible();
            },
            [&] { form2->Ok_button->click(); });
        QCOMPARE(manager.cancels, 1);
        QVERIFY(closed);
        QVERIFY(!form1->isVisible());  // not shown again when the wait ends
    }

    void reappearsWhereItWasLeft() {
        About([&] { form2->move(300, 222); }, [&] { form2->Ok_button->click(); });
        QPoint again;
        About([&] { again = form2->pos(); }, [&] { form2->Ok_button->click(); });
        QCOMPARE(again, QPoint(300, 222));
    }

    void bannerCyclesFromStartUpShownOrNot() {
        // The cycle is read from a clock; this one the test sets by hand.
        std::int64_t now = 0;
        toolkit::Animated_picture& banner = *form2->Banner;
        banner.Set_clock([&now] { return now; });
        Paint_count banner_paints(&banner);
        QCOMPARE(banner.Frame_count(), 50);
        const int first = banner.Current_frame();
        QCOMPARE(first, 0);
        now = 350;
        QTest::qWait(150);
        QVERIFY(form2->isHidden());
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
            [&] { form2->Ok_button->click(); });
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
        Paint_count box_paints(form2.get());
        Paint_count banner_paints(form2->Banner);
        QImage on_screen, afresh;
        About(
            [&] {
                QTest::qWait(100);  // the box's first paint
                box_paints.count = 0;
                banner_paints.count = 0;
                banner_paints.region = {};
                QTest::qWait(1050);
                toolkit::Animated_picture* banner = form2->Banner;
                std::int64_t now = Since_start_up();
                banner->Set_clock([&now] { return now; });  // held still for the look
                QTest::qWait(20);
                on_screen = form2->screen()
                                ->grabWindow(form2->winId(), banner->x(), banner->y(),
                                             banner->width(), banner->height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
                afresh = banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
            },
            [&] { form2->Ok_button->click(); });
        QCOMPARE(box_paints.count, 0);
        // About ten; fewer on a loaded machine, where frames are skipped, never more.
        QVERIFY2(banner_paints.count >= 1 && banner_paints.count <= 12,
                 qPrintable(QString::number(banner_paints.count)));
        QVERIFY(!banner_paints.region.isEmpty());
        QVERIFY(form2->Banner->rect().contains(banner_paints.region.boundingRect()));
        QCOMPARE(on_screen, afresh);
    }
};

QTEST_MAIN(About_box_test)
#include "about_box_test.moc"
