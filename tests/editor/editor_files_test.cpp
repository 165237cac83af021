// The editor's window and the files it reads and writes, on the offscreen
// platform: a file open in one window only, a change by another program
// asked about before a save overwrites it and offered for reloading while
// the editor is idle, a file that may grow no larger than the editor opens,
// the questions' words, the other names a save leaves behind, and the
// temporary files an interrupted save left.

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "editor/editor_window.h"
#include "editor/languages.h"
#include "game/text_format.h"
#include "tests/support/read_file.h"
#include "tests/support/ui_fixture.h"

namespace tuko::editor {

using testing::Answer_next_modal;
using testing::Read_file;
using testing::Temp_dir;

namespace {

void Write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// As another program saves: a new file renamed over the old one.
void Replace_file(const std::string& path, const std::string& bytes) {
    Write_file(path + ".new", bytes);
    std::filesystem::rename(path + ".new", path);
}

Records Level_with_box_at(int square) {
    Records level = Empty_level();
    level[0] = Start;
    level[square] = Box;
    level[41] = Goal;
    return level;
}

const Records level_a = Level_with_box_at(8);
const Records level_b = Level_with_box_at(9);
const Records level_c = Level_with_box_at(10);

// What a message box said, and the button pressed there by its object name
// or its standard role.
struct Answer {
    QString text;
    QStringList buttons;
    bool seen = false;
};

void Press(Answer& seen, const QString& button) {
    Answer_next_modal<QMessageBox>([&seen, button](QMessageBox* box) {
        seen.text = box->text();
        seen.seen = true;
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        QAbstractButton* pressed = box->findChild<QAbstractButton*>(button);
        if (!pressed) pressed = box->buttons().value(0);
        pressed->click();
    });
}

// No search: these tests are about files, and a solver thread would only slow them.
solver::Solution No_search(const Records&, const solver::Limits&) {
    solver::Solution none;
    none.verdict = solver::Verdict::Gave_up;
    return none;
}

}  // namespace

class Editor_files_test : public QObject {
    Q_OBJECT

    Temp_dir dir;
    std::string path;
    std::unique_ptr<Editor_window> window;

    std::unique_ptr<Editor_window> Window_on(const std::string& file) {
        auto made = std::make_unique<Editor_window>(No_search);
        made->show();
        if (!QTest::qWaitForWindowExposed(made.get())) qFatal("no window");
        made->Start_with(QString::fromStdString(file));
        return made;
    }
    const Document& Doc() const { return window->Current_document(); }
    QAction* Item(const char* name) const { return window->findChild<QAction*>(name); }
    // An edit, so that the document differs from its file.
    void Edit() {
        Item("duplicate")->trigger();
        QVERIFY(Doc().Modified());
    }
    // Lets the events of `ms` milliseconds pass: a question that should not
    // come has had its time to.
    static void Pass(int ms) { QTest::qWait(ms); }

  private slots:
    void initTestCase() {
        Install_translations(*QCoreApplication::instance());
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir / "config"));
        QCoreApplication::setOrganizationName("tuko-test");
        QCoreApplication::setApplicationName("tuko-edit-files-test");
    }
    void init() {
        path = dir / "levels.mp";
        Write_file(path, Encode_levels({level_a}));
        window = Window_on(path);
        QCOMPARE(Doc().Level_count(), 1);
    }
    void cleanup() {
        if (window && window->Current_document().Modified())
            Answer_next_modal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        if (window) window->close();
        window.reset();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void a_file_open_in_a_window_is_not_opened_in_another_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the same name") << "levels.mp";
        QTest::newRow("another spelling") << "./sub/../levels.mp";
        QTest::newRow("a symbolic link") << "link.mp";
        QTest::newRow("a hard link") << "hard.mp";
    }
    void a_file_open_in_a_window_is_not_opened_in_another() {
        QFETCH(QString, name);
        std::filesystem::create_directories(dir / "sub");
        std::filesystem::remove(dir / "link.mp");
        std::filesystem::remove(dir / "hard.mp");
        std::filesystem::create_symlink(path, dir / "link.mp");
        std::filesystem::create_hard_link(path, dir / "hard.mp");
        auto other = Window_on(dir / "other.mp");  // not on disk: a new file
        QVERIFY(other->Open_file(QString::fromStdString(dir / name.toStdString())));
        QCOMPARE(other->Current_document().Path(), dir / "other.mp");
        // A file the other window does not have open opens there.
        Write_file(dir / "third.mp", Encode_levels({level_b, level_c}));
        QVERIFY(other->Open_file(QString::fromStdString(dir / "third.mp")));
        QCOMPARE(other->Current_document().Level_count(), 2);
        QCOMPARE(Editor_window::Showing(QString::fromStdString(dir / "third.mp")), other.get());
        QCOMPARE(Editor_window::Showing(QString::fromStdString(path)), window.get());
        other.reset();
        QCOMPARE(Editor_window::Showing(QString::fromStdString(dir / "third.mp")), nullptr);
    }

    // Save As onto a file another window has open would lose that window's
    // work at its next save, or this one's: refused, the file left alone.
    void save_as_over_a_file_open_in_another_window_is_refused() {
        auto other = Window_on(dir / "other.mp");
        Answer replace, refused;
        Answer_next_modal<QFileDialog>([&](QFileDialog* dialog) {
            // "Replace it?": yes; then what the save says.
            Answer_next_modal<QMessageBox>([&](QMessageBox* box) {
                if (box->button(QMessageBox::Yes)) {
                    replace.seen = true;
                    box->button(QMessageBox::Yes)->click();
                    Press(refused, "");
                }
            });
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
            static_cast<QDialog*>(dialog)->accept();
        });
        other->findChild<QAction*>("save as")->trigger();
        QVERIFY(replace.seen);
        QVERIFY(refused.seen);
        QVERIFY2(refused.text.contains("levels.mp is open in another window"),
                 qPrintable(refused.text));
        QCOMPARE(Read_file(path), Encode_levels({level_a}));
        QCOMPARE(other->Current_document().Path(), dir / "other.mp");
    }

    // Another program (or window) saved the file after it was read: a save
    // asks, and writes only when told to.
    void a_save_over_a_changed_file_asks_first_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("levels_on_disk");  // afterwards
        QTest::addColumn<int>("levels_shown");
        QTest::addColumn<bool>("modified");
        QTest::newRow("cancel") << "cancel" << 3 << 2 << true;
        QTest::newRow("overwrite") << "overwrite" << 2 << 2 << false;
        QTest::newRow("reload") << "reload" << 3 << 3 << false;
    }
    void a_save_over_a_changed_file_asks_first() {
        QFETCH(QString, answer);
        QFETCH(int, levels_on_disk);
        QFETCH(int, levels_shown);
        QFETCH(bool, modified);
        Edit();
        Replace_file(path, Encode_levels({level_a, level_b, level_c}));
        Answer seen;
        Press(seen, answer);
        Item("save")->trigger();
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.contains("levels.mp was changed on disk"), qPrintable(seen.text));
        seen.buttons.sort();  // in the order the platform lays them out
        QCOMPARE(seen.buttons, QStringList({"&Cancel", "&Overwrite", "&Reload", "Save &As…"}));
        QCOMPARE(Read_file(path).size(), std::size_t(levels_on_disk) * Level_bytes);
        QCOMPARE(Doc().Level_count(), levels_shown);
        QCOMPARE(Doc().Modified(), modified);
        // Answered once: the idle editor does not ask about the same change again.
        Pass(800);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Saved elsewhere: the other program's file stays as it wrote it, and
    // the window goes on with the new file.
    void a_save_over_a_changed_file_may_go_elsewhere() {
        Edit();
        const std::string theirs = Encode_levels({level_a, level_b, level_c});
        Replace_file(path, theirs);
        const std::string elsewhere = dir / "mine.mp";
        std::filesystem::remove(elsewhere);
        Answer seen;
        Press(seen, "save elsewhere");
        bool named = false;
        Answer_next_modal<QFileDialog>([&](QFileDialog* dialog) {
            named = true;
            dialog->findChild<QLineEdit*>("fileNameEdit")
                ->setText(QString::fromStdString(elsewhere));
            static_cast<QDialog*>(dialog)->accept();
        });
        Item("save")->trigger();
        QVERIFY(seen.seen);
        QVERIFY(named);
        QCOMPARE(Read_file(path), theirs);
        QCOMPARE(Read_file(elsewhere), Encode_levels({level_a, level_a}));
        QCOMPARE(Doc().Path(), elsewhere);
        QVERIFY(!Doc().Modified());
        // The old file's later changes are no longer this window's business.
        Write_file(path, Encode_levels({level_b}));
        Pass(800);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A file saved by the editor itself is no change to ask about.
    void the_editors_own_save_asks_nothing() {
        Edit();
        Item("save")->trigger();
        Pass(800);
        QVERIFY(!QApplication::activeModalWidget());
        Edit();
        Item("save")->trigger();
        QCOMPARE(Read_file(path).size(), std::size_t(3) * Level_bytes);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void a_change_seen_while_idle_is_offered_for_reloading_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("levels_shown");
        QTest::newRow("unedited, reload") << false << "reload" << 3;
        QTest::newRow("unedited, keep") << false << "keep" << 1;
        QTest::newRow("edited, reload") << true << "reload" << 3;
        QTest::newRow("edited, keep") << true << "keep" << 2;
    }
    void a_change_seen_while_idle_is_offered_for_reloading() {
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(int, levels_shown);
        if (edited) Edit();
        Answer seen;
        Press(seen, answer);
        // Written in place this time, as an editor of text might.
        Write_file(path, Encode_levels({level_a, level_b, level_c}));
        QVERIFY(QTest::qWaitFor([&] { return seen.seen; }, 5000));
        QVERIFY2(seen.text.contains("levels.mp was changed on disk"), qPrintable(seen.text));
        QCOMPARE(seen.text.contains("lose the changes made here"), edited);
        QCOMPARE(Doc().Level_count(), levels_shown);
        // Kept: not asked again about that change, but a save still asks.
        Pass(800);
        QVERIFY(!QApplication::activeModalWidget());
        if (answer == "keep") {
            Answer before_save;
            Press(before_save, "cancel");
            Item("save")->trigger();
            QVERIFY(before_save.seen);
            QCOMPARE(Read_file(path).size(), std::size_t(3) * Level_bytes);
        }
    }

    // What the editor writes it can open: a full file takes no more levels.
    void a_full_file_takes_no_more_levels() {
        const int most = static_cast<int>(Max_file_bytes / Level_bytes);
        window.reset();  // else the new window would only raise it
        Write_file(path, Encode_levels(std::vector<Records>(most, level_a)));
        window = Window_on(path);
        QCOMPARE(Doc().Level_count(), most);
        for (const char* action : {"duplicate", "add", "paste"}) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(Level_text(level_b)));
            Answer seen;
            Press(seen, "");
            Item(action)->trigger();
            QVERIFY2(seen.seen, action);
            QVERIFY2(seen.text.startsWith("0 more levels fit in this file"), qPrintable(seen.text));
            QCOMPARE(Doc().Level_count(), most);
            QVERIFY(!Doc().Modified());
        }
        // One level gone: one fits again, and the file saved opens again.
        Item("delete")->trigger();
        Item("duplicate")->trigger();
        QCOMPARE(Doc().Level_count(), most);
        Item("save")->trigger();
        QCOMPARE(Document::Open(path).Level_count(), most);
    }

    void the_unsaved_changes_question_names_its_file_and_has_mnemonics() {
        Edit();
        Answer seen;
        Answer_next_modal<QMessageBox>([&seen](QMessageBox* box) {
            seen.text = box->text();
            seen.seen = true;
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
        });
        QVERIFY(window->close());
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QString("levels.mp has unsaved changes. Save them?"));
        QVERIFY2(seen.buttons.contains("&Save") && seen.buttons.contains("&Discard") &&
                     seen.buttons.contains("&Cancel"),
                 qPrintable(seen.buttons.join(", ")));
        window.reset();
        QCOMPARE(Read_file(path).size(), std::size_t(Level_bytes));  // discarded
    }

    // A save writes a new file: the old one's other hard links keep its old levels.
    void a_save_tells_of_the_other_names_that_keep_the_old_levels() {
        std::filesystem::remove(dir / "hard.mp");
        std::filesystem::create_hard_link(path, dir / "hard.mp");
        Edit();
        Answer seen;
        Press(seen, "");
        Item("save")->trigger();
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.contains("had 1 other name (a hard link)"), qPrintable(seen.text));
        QCOMPARE(Read_file(dir / "hard.mp").size(), std::size_t(Level_bytes));
        QCOMPARE(Read_file(path).size(), std::size_t(2) * Level_bytes);
        // Once split, the file has no other name: the next save says nothing.
        Edit();
        Item("save")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void stale_temporary_files_of_a_save_are_offered_for_removal_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("remove") << "Yes";
        QTest::newRow("keep") << "No";
    }
    void stale_temporary_files_of_a_save_are_offered_for_removal() {
        QFETCH(QString, answer);
        const std::string stale = dir / ".tuko-edit-Ab12Cd", fresh = dir / ".tuko-edit-Zz99Yy",
                          others = dir / ".tuko-map-Qq11Ww";
        for (const std::string& file : {stale, fresh, others}) Write_file(file, "half a save");
        const struct utimbuf long_ago = {.actime = 1000000000, .modtime = 1000000000};
        utime(stale.c_str(), &long_ago);
        utime(others.c_str(), &long_ago);
        Answer seen;
        Answer_next_modal<QMessageBox>([&](QMessageBox* box) {
            seen.text = box->text();
            seen.seen = true;
            box->button(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        window.reset();
        window = Window_on(path);
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.contains(".tuko-edit-Ab12Cd"), qPrintable(seen.text));
        QVERIFY2(seen.text.contains("1 temporary file "), qPrintable(seen.text));
        QVERIFY2(!seen.text.contains("Zz99Yy") && !seen.text.contains("tuko-map"),
                 qPrintable(seen.text));
        QCOMPARE(std::filesystem::exists(stale), answer == "No");
        QVERIFY(std::filesystem::exists(fresh));   // a save may be writing it
        QVERIFY(std::filesystem::exists(others));  // not the editor's
        for (const std::string& file : {stale, fresh, others}) std::filesystem::remove(file);
    }

    // The list is wide enough for a long verdict in either language; where
    // it is not, the row's tooltip holds the whole text.
    void verdicts_are_shown_whole_in_the_list_data() {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void verdicts_are_shown_whole_in_the_list() {
        QFETCH(bool, russian);
        QTranslator translator;
        QVERIFY(translator.load(QLocale(QLocale::Russian), "tuko-edit", "_", ":/i18n"));
        if (russian) QCoreApplication::installTranslator(&translator);
        window.reset();
        window = std::make_unique<Editor_window>([](const Records&, const solver::Limits&) {
            solver::Solution found;
            found.verdict = solver::Verdict::Solved;
            found.solved = true;
            found.pushes = 444;
            found.moves = 4444;
            return found;
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->Open_file(QString::fromStdString(path)));
        auto* list = window->findChild<QListView*>("levels");
        const QModelIndex row = list->model()->index(0, 0);
        QVERIFY(QTest::qWaitFor([&] { return row.data().toString().contains("4444"); }, 5000));
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.decorationSize = list->iconSize();
        const int needed = list->itemDelegate()->sizeHint(option, row).width();
        QVERIFY2(needed <= list->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(needed).arg(list->viewport()->width())));
        QCOMPARE(row.data(Qt::ToolTipRole).toString(), row.data().toString());
        if (russian) QCoreApplication::removeTranslator(&translator);
    }
};

}  // namespace tuko::editor

QTEST_MAIN(tuko::editor::Editor_files_test)
#include "editor_files_test.moc"
