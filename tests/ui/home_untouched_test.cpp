// A run writes nothing into the user's home: no settings, no dialog history.
// Set up as the game sets itself up, by the same function.
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "tests/support/ui_fixture.h"
#include "tests/ui/window_parts.h"
#include "ui/application.h"

using namespace tuko;
using namespace tuko::testing;

namespace {
Temp_dir* home = nullptr;
}

class Home_untouched_test : public QObject {
    Q_OBJECT

  private slots:
    void aWholeRunLeavesHomeEmpty() {
        {
            Game_folder folder;
            Write_map(folder / "other.mp", Two_levels());
            Game_windows windows;
            Main_window* main_window = windows.Main.get();
            main_window->show();
            const Main_window_parts parts(*main_window);
            for (const QString& name : {QString(), QString::fromStdString(folder / "other.mp")}) {
                Answer_next_modal<QFileDialog>([name](QFileDialog* dialog) {
                    if (name.isEmpty()) return dialog->reject();
                    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
                    static_cast<QDialog*>(dialog)->accept();
                });
                parts.Load_map_item->trigger();
            }
            QCOMPARE(main_window->Game_state().Level_count, 2);
            QTimer::singleShot(20, [&] { About_box_parts(*windows.About).Ok_button->click(); });
            parts.About_item->trigger();
        }  // both windows and the dialog destroyed here, as at the end of a run
        QStringList found;
        QDirIterator it(QString::fromStdString(*home / ""),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) found << it.next();
        QCOMPARE(found, QStringList());
    }
};

int main(int argc, char** argv) {
    // An empty home, as for a new user, before anything of Qt's exists.
    home = new Temp_dir;
    qputenv("HOME", QByteArray::fromStdString(*home / ""));
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    int code = 0;
    {
        auto application = Make_application(argc, argv);
        Home_untouched_test test;
        code = QTest::qExec(&test, argc, argv);
    }
    delete home;
    return code;
}

#include "home_untouched_test.moc"
