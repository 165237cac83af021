// The game's start-up: the platform it runs on, and the windows it makes.
#include "ui/application.h"

#include <QWindow>
#include <QtTest>

#include "tests/support/ui_fixture.h"

using namespace tuko;
using namespace tuko::testing;

// Checks which Qt platform is picked from the user's choice and the X display, and that the two
// windows Game_windows makes are joined. The first check runs once for each row of platform_data,
// with QFETCH reading the columns by name. The second sets the application name and makes a
// Game_folder before the windows, then asks the windows themselves for their link and titles.
class Application_test : public QObject {
    Q_OBJECT

  private slots:
    void platform_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("used");
        // On a Wayland session with XWayland, X11 where the shapes work.
        QTest::addRow("none chosen, X display")
            << QByteArray() << QByteArray(":0") << QByteArray("xcb");
        QTest::addRow("none chosen, no X display") << QByteArray() << QByteArray() << QByteArray();
        // An explicit choice comes back unchanged, even with an X display that would otherwise
        // give xcb.
        QTest::addRow("Wayland chosen")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
        QTest::addRow("offscreen chosen")
            << QByteArray("offscreen") << QByteArray() << QByteArray("offscreen");
    }
    void platform() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, used);
        QCOMPARE(Platform_to_use(chosen, display), used);
    }

    void windowsAreMadeAndJoined() {
        QApplication::setApplicationName("Tuko");
        Game_folder folder;
        Game_windows windows;
        QCOMPARE(windows.Main->About(), windows.About.get());
        QVERIFY(windows.About->isHidden());
        QCOMPARE(windows.Main->windowTitle(), QString("Тюковик"));
        QCOMPARE(windows.Main->windowIconText(), QString("Tuko"));
    }
};

QTEST_MAIN(Application_test)
#include "application_test.moc"
