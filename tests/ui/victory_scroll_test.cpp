// The scrolling victory text: each step repaints the strip that changed, and
// the window then shows what a full repaint would.
#include <QScreen>
#include <QtTest>
#include <memory>

#include "tests/support/ui_fixture.h"
#include "tests/ui/window_parts.h"
#include "ui/main_window.h"

using namespace tuko;
using namespace tuko::testing;

namespace {

// The area of the paint events a widget gets.
struct Painted_area : QObject {
    explicit Painted_area(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += r.width() * r.height();
        return false;
    }
    int pixels = 0;
};

void Press(Main_window& main_window, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&main_window, &event);
}

// What the window shows of `widget` now, as the screen has it.
QImage On_screen(QWidget* widget) {
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// `widget` painted afresh, all of it.
QImage Painted_afresh(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class Victory_scroll_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> main_window;
    std::unique_ptr<Main_window_parts> parts;

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    void init() {
        folder = std::make_unique<Game_folder>();
        main_window = std::make_unique<Main_window>();
        main_window->show();
        parts = std::make_unique<Main_window_parts>(*main_window);
        QVERIFY(QTest::qWaitForWindowExposed(main_window.get()));
        // The whole window shows once the opening circle has grown.
        QTRY_VERIFY_WITH_TIMEOUT(!parts->Shape->Running(), 5000);
        QTest::mouseClick(parts->Title_picture, Qt::LeftButton);
        Seen_box seen;
        Answer_message_box(seen);
        Press(*main_window, Qt::Key_Right);  // level 1 done
        Press(*main_window, Qt::Key_Right);  // level 2, the last: the victory text
        QVERIFY(parts->Victory_panel->isVisible());
        parts->Scroll_timer->Set_active(false);  // the test steps it by hand
        QTest::qWait(50);
    }
    void cleanup() {
        parts.reset();
        main_window.reset();
        folder.reset();
    }

    void eachStepRepaintsOnlyAStrip_data() {
        QTest::addColumn<int>("steps");  // steps made before the one measured
        QTest::addRow("entering at the bottom") << 0;
        QTest::addRow("half way up") << 70;
        QTest::addRow("the text reaching the top") << 149;
    }
    void eachStepRepaintsOnlyAStrip() {
        QFETCH(int, steps);
        for (int step = 0; step < steps; ++step) {
            main_window->Scroll_tick();
            QTest::qWait(1);  // painted step by step, as the timer would
        }
        QTest::qWait(20);
        Painted_area panel(parts->Victory_panel);
        Painted_area text(parts->Victory_text);
        main_window->Scroll_tick();
        QTest::qWait(20);
        QCOMPARE(parts->Victory_text->y(), 300 - 2 * (steps + 1));
        // Two rows of the panel's width, give or take its border.
        const int strip = 2 * 2 * 353;
        QVERIFY2(panel.pixels + text.pixels <= strip,
                 qPrintable(QString("%1 + %2 pixels").arg(panel.pixels).arg(text.pixels)));
        QCOMPARE(On_screen(parts->Victory_panel), Painted_afresh(parts->Victory_panel));
    }
};

QTEST_MAIN(Victory_scroll_test)
#include "victory_scroll_test.moc"
