// A run writes nothing into the user's home: no settings, no dialog history.
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "main_window.h"
#include "about_box.h"
#include "toolkit/settings.h"
#include "ui_fixture.h"

using namespace tuko;
using namespace tuko::testing;

namespace {
Temp_dir* home = nullptr;
}

class Home_untouched_test : public QObject {
    Q_OBJECT

  public:
    // Before the application object exists: an empty home, as for a new user.
    static void initMain() {
        home = new Temp_dir;
        qputenv("HOME", QByteArray::fromStdString(*home / ""));
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            qunsetenv(name);
        toolkit::Keep_settings_untouched();
    }

  private slots:
    void aWholeRunLeavesHomeEmpty() {
        {
            Game_folder folder;
            Write_map(folder / "other.mp", Two_levels());
            auto form1 = std::make_unique<Main_window>();
            auto form2 = std::make_unique<About_box>();
            form1->About = form2.get();
            form1->show();
            for (const QString& name : {QString(), QString::fromStdString(folder / "other.mp")}) {
                Answer_next_modal<QFileDialog>([name](QFileDialog* dialog) {
                    if (name.isEmpty()) return dialog->reject();
                    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
                    static_cast<QDialog*>(dialog)->accept();
                });
                form1->Load_map_item->trigger();
            }
            QCOMPARE(form1->game.Level_count, 2);
            QTimer::singleShot(20, [&] { form2->Ok_button->click(); });
            form1->About_item->trigger();
        }  // both windows and the dialog destroyed here, as at the end of a run
        QStringList found;
        QDirIterator it(QString::fromStdString(*home / ""),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) found << it.next();
        QCOMPARE(found, QStringList());
    }
    void cleanupTestCase() { delete home; }
};

QTEST_MAIN(Home_untouched_test)
#include "home_untouched_test.moc"
