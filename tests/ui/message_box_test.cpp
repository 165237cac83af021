// Message boxes are wide enough to show their title in a title bar: the
// title in the title font and room for the bar's icon and buttons.
#include "ui/toolkit/message_box.h"

#include <QMessageBox>
#include <QtTest>
#include <stdexcept>

#include "tests/support/ui_fixture.h"
#include "ui/toolkit/guard.h"

using namespace tuko;
using namespace tuko::testing;

// Opens a modal box for each data row while a handler queued beforehand records its width and
// title and clicks OK. The test then holds the recorded width against the title measured in the
// toolkit's title font.
class Message_box_test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }

    void wideEnoughForTheTitle_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addRow("level message") << 0 << "Ура!!!";
        QTest::addRow("error box") << 1 << "Tuko";
        QTest::addRow("long title") << 0 << "Уровень пройден, впереди следующий";
    }
    void wideEnoughForTheTitle() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        int width = 0;
        QString seen_title;
        // Must be queued before either call below, since a modal box holds its caller until it is
        // answered; the captured locals carry the readings out to the checks.
        Answer_next_modal<QMessageBox>([&](QMessageBox* box) {
            width = box->width();
            seen_title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        // Guarded takes no title, so the error row expects the application name set in
        // initTestCase.
        if (kind == 0)
            toolkit::Message_box(nullptr, "Вы победили", title);
        else
            toolkit::Guarded([] { throw std::runtime_error("File not found"); });
        QCOMPARE(seen_title, title);
        const int title_width = QFontMetrics(toolkit::Title_font()).horizontalAdvance(title);
        // A title measuring 200 pixels, for instance, needs a box at least 320 wide.
        QVERIFY2(width >= title_width + 120,
                 qPrintable(QString("%1 < %2 + 120").arg(width).arg(title_width)));
    }

    void titleFontIsBold() { QVERIFY(toolkit::Title_font().bold()); }
};

QTEST_MAIN(Message_box_test)
#include "message_box_test.moc"
