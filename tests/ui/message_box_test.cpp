// Message boxes are wide enough to show their caption in a title bar: the
// caption in the title font and room for the bar's icon and buttons.
#include "ui/toolkit/message_box.h"

#include <QMessageBox>
#include <QtTest>
#include <stdexcept>

#include "tests/support/ui_fixture.h"
#include "ui/toolkit/guard.h"

using namespace tuko;
using namespace tuko::testing;

class Message_box_test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }

    void wideEnoughForTheCaption_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addRow("level message") << 0 << "Ура!!!";
        QTest::addRow("error box") << 1 << "Tuko";
        QTest::addRow("long caption") << 0 << "Уровень пройден, впереди следующий";
    }
    void wideEnoughForTheCaption() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        int width = 0;
        QString seen_caption;
        Answer_next_modal<QMessageBox>([&](QMessageBox* box) {
            width = box->width();
            seen_caption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        if (kind == 0)
            toolkit::Message_box(nullptr, "Вы победили", caption);
        else
            toolkit::Guarded([] { throw std::runtime_error("File not found"); });
        QCOMPARE(seen_caption, caption);
        const int title = QFontMetrics(toolkit::Title_font()).horizontalAdvance(caption);
        QVERIFY2(width >= title + 120, qPrintable(QString("%1 < %2 + 120").arg(width).arg(title)));
    }

    void titleFontIsBold() { QVERIFY(toolkit::Title_font().bold()); }
};

QTEST_MAIN(Message_box_test)
#include "message_box_test.moc"
