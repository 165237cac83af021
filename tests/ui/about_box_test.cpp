// The about box: how it hides, its keys, and the main window waiting for it.
#include <QPointer>
#include <QtTest>
#include <memory>

#include "main_window.h"
#include "about_box.h"
#include "ui_fixture.h"

using namespace tuko;
using namespace tuko::testing;

class About_box_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> form1;
    std::unique_ptr<About_box> form2;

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

    void reappearsWhereItWasLeft() {
        About([&] { form2->move(300, 222); }, [&] { form2->Ok_button->click(); });
        QPoint again;
        About([&] { again = form2->pos(); }, [&] { form2->Ok_button->click(); });
        QCOMPARE(again, QPoint(300, 222));
    }

    void bannerCyclesFromStartUpShownOrNot() {
        QMovie& movie = form2->Banner->Movie();
        QCOMPARE(movie.frameCount(), 50);
        QCOMPARE(movie.state(), QMovie::Running);
        const int first = movie.currentFrameNumber();
        QTest::qWait(350);
        QVERIFY(form2->isHidden());
        QVERIFY(movie.currentFrameNumber() != first);
        int shown_frame = -1;
        About([&] { shown_frame = movie.currentFrameNumber(); }, [&] { form2->Ok_button->click(); });
        QVERIFY(shown_frame != first);  // reopening does not restart it

        // After the last frame comes the first again, for ever.
        int last = movie.currentFrameNumber();
        bool wrapped = false;
        connect(&movie, &QMovie::frameChanged, this, [&](int frame) {
            if (frame < last) wrapped = true;
            last = frame;
        });
        QTRY_VERIFY_WITH_TIMEOUT(wrapped, 8000);
        QCOMPARE(movie.state(), QMovie::Running);
    }
};

QTEST_MAIN(About_box_test)
#include "about_box_test.moc"
