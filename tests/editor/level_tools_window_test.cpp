// The map maker's tools in the editor's window on the offscreen platform:
// several levels cut and pasted with their titles, finding levels and going
// to one, the region tools with the mouse, the solution and the table of
// levels copied, text collections opened and saved, files dropped on the window.

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>
#include <QtTest>
#include <chrono>
#include <fstream>
#include <thread>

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

// Level n of a test: floor with its box on square n and the start on square 41.
Records Level_n(int n) {
    // The box is set before the start, so n must stay under 41: with n = 41 the start would
    // replace the box and the level would hold none.
    Records level = Empty_level();
    level[n] = Box;
    level[41] = Start;
    return level;
}

// Inverse of Level_n: the index of the first plain box, so Number_of(Level_n(7)) is 7. A level
// without one gives the number of its squares, since std::find then returns end().
int Number_of(const Records& level) {
    return static_cast<int>(std::find(level.begin(), level.end(), Box) - level.begin());
}

// Levels 0..count-1 as a text collection, each titled "tN".
std::string Collection(int count) {
    // A blank line parts one level from the next, and the title follows its own board.
    // Collection(2) is board 0, "Title: t0", a blank line, board 1, "Title: t1".
    std::string text;
    for (int n = 0; n < count; ++n)
        text +=
            (n > 0 ? "\n" : "") + Level_text(Level_n(n)) + "Title: t" + std::to_string(n) + "\n";
    return text;
}

// A search that lasts until it is cancelled: the verdicts stay unknown.
solver::Solution No_search(const Records&, const solver::Limits& limits) {
    while (!limits.cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Reached once the searcher sets the cancel flag, which lets a window that is closing or
    // changing its levels end the search thread.
    solver::Solution cancelled;
    cancelled.verdict = solver::Verdict::Cancelled;
    return cancelled;
}

}  // namespace

// QtTest calls the private slots in their order here, on one object, so the temporary directory is
// shared by the tests while Open_text gives a test its own window and file. The helpers read the
// document for what the editor holds, and the list or the board for what the user sees.
class Level_tools_window_test : public QObject {
    Q_OBJECT

    Temp_dir dir;
    // Declared after dir and so destroyed before it. Empty until the first Open_text, which a test
    // must call before the other helpers.
    std::unique_ptr<Editor_window> window;

    // Searches stay unfinished unless a test passes its own function, so verdicts cannot change in
    // the middle of a test that is not about them.
    void Open_text(const std::string& name, const std::string& text,
                   Searcher::Search_function search = No_search) {
        const std::string path = dir / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the window reads it. Binary mode writes them unchanged.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        // The new window is built before the assignment destroys the previous test's.
        window = std::make_unique<Editor_window>(std::move(search));
        window->show();
        // Mouse events are aimed at places computed from the board's geometry, so the window has
        // to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->Open_file(QString::fromStdString(path)));
    }
    const Document& Doc() const { return window->Current_document(); }
    // Finds an action by its object name, not by its translated caption. A mistyped name ends the
    // whole run with a message here, rather than in a null pointer at the call.
    QAction* Item(const QString& name) const {
        QAction* action = window->findChild<QAction*>(name);
        if (!action) qFatal("no action %s", qPrintable(name));
        return action;
    }
    QListView* List() const { return window->findChild<QListView*>("levels"); }
    Board_view* Board() const { return window->findChild<Board_view*>("board"); }
    // The document's order told by box numbers: after levels 1 and 2 of five are cut, it is {0, 3,
    // 4}.
    std::vector<int> Order() const {
        std::vector<int> order;
        for (const Records& level : Doc().Levels()) order.push_back(Number_of(level));
        return order;
    }
    std::vector<int> Chosen_rows() const {
        std::vector<int> rows;
        for (const QModelIndex& index : List()->selectionModel()->selectedRows())
            rows.push_back(index.row());
        // selectedRows() promises no order, so the rows are sorted before they are compared.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Rows first..last chosen as Shift with a click would.
    void Choose(int first, int last) {
        // The current row is set first because setCurrentIndex also replaces the selection. The
        // select() after it widens the choice and leaves the current level at first.
        QItemSelectionModel* selection = List()->selectionModel();
        List()->setCurrentIndex(List()->model()->index(first, 0));
        selection->select(
            QItemSelection(List()->model()->index(first, 0), List()->model()->index(last, 0)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Takes square numbers in reading order and drags between their centres, in whichever
    // direction they are given.
    void Drag_on_board(int from, int to) {
        const QPoint a = Board()->Square_rect(from).center(), b = Board()->Square_rect(to).center();
        QTest::mousePress(Board(), Qt::LeftButton, {}, a);
        // Built by hand because QTest::mouseMove has no argument for held buttons: no button
        // changes in this event, but the left one is down, which is what makes the move a drag.
        // sendEvent delivers it before the release below.
        QMouseEvent move(QEvent::MouseMove, b, Board()->mapToGlobal(b), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(Board(), &move);
        QTest::mouseRelease(Board(), Qt::LeftButton, {}, b);
    }

  private slots:
    void initTestCase() {
        // As the editor starts: under the test's English locale, the English plural forms.
        Install_translations(*QCoreApplication::instance());
        // On Unix, QSettings keeps its files under this directory, so the tests neither read nor
        // change the user's own. The two names below are its defaults for the file's place, and
        // they are set before the first window is made.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir / "config"));
        QCoreApplication::setOrganizationName("tuko-test");
        QCoreApplication::setApplicationName("tuko-edit-test");
    }

    void cut_and_paste_move_several_levels_with_their_titles() {
        Open_text("set.xsb", Collection(5));
        Choose(1, 2);
        Item("cut")->trigger();
        // Taking rows 1 and 2 out of 0 1 2 3 4 leaves 0 3 4.
        QCOMPARE(Order(), (std::vector<int>{0, 3, 4}));
        // The clipboard holds plain text, in which the titles travel as "Title:" lines.
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains("Title: t1") && copied.contains("Title: t2"), qPrintable(copied));
        // Row 2 is now level 4, the last. The paste goes in after the current level, so the test
        // sets it instead of relying on where the cut left it.
        List()->setCurrentIndex(List()->model()->index(2, 0));
        Item("paste")->trigger();
        QCOMPARE(Order(), (std::vector<int>{0, 3, 4, 1, 2}));
        // The pasted levels stand at 3 and 4, and their titles must have come with them and not
        // stayed with the old positions.
        QCOMPARE(Doc().About(3).title, std::string("t1"));
        QCOMPARE(Doc().About(4).title, std::string("t2"));
        // The list's own text is checked as well, since it could lag behind the document.
        QVERIFY2(List()->model()->index(3, 0).data().toString().contains("t1"),
                 qPrintable(List()->model()->index(3, 0).data().toString()));
        // Delete takes every chosen level; each edit is one step of undo.
        Choose(0, 1);
        // Rows 0 and 1 hold levels 0 and 3 at this point, so 4 1 2 remain.
        Item("delete")->trigger();
        QCOMPARE(Order(), (std::vector<int>{4, 1, 2}));
        // Three edits were made: the cut, the paste and the delete. Undoing them leads back to the
        // state that was opened, which counts as unmodified.
        for (int i = 0; i < 3; ++i) Item("undo")->trigger();
        QCOMPARE(Order(), (std::vector<int>{0, 1, 2, 3, 4}));
        QVERIFY(!Doc().Modified());
    }

    void move_up_and_down_take_the_chosen_levels_together() {
        Open_text("set.xsb", Collection(5));
        Choose(1, 2);
        Item("down")->trigger();
        // The pair moves one row at a time: 0 3 1 2 4 after the first step, 0 3 4 1 2 after this
        // one. The selection has to follow the levels, or the second step would move others.
        Item("down")->trigger();
        QCOMPARE(Order(), (std::vector<int>{0, 3, 4, 1, 2}));
        QCOMPARE(Chosen_rows(), (std::vector<int>{3, 4}));
        Item("down")->trigger();  // at the end already: nothing
        QCOMPARE(Order(), (std::vector<int>{0, 3, 4, 1, 2}));
        Item("up")->trigger();
        QCOMPARE(Order(), (std::vector<int>{0, 3, 1, 2, 4}));
        QCOMPARE(Chosen_rows(), (std::vector<int>{2, 3}));
        // The current level moves with the block and is its first row.
        QCOMPARE(Doc().Current(), 2);
        // Three undos for four moves down or up: the one that had no room to move left no step
        // behind.
        for (int i = 0; i < 3; ++i) Item("undo")->trigger();
        QCOMPARE(Order(), (std::vector<int>{0, 1, 2, 3, 4}));
    }

    void find_chooses_the_levels_and_f3_walks_them() {
        Open_text("set.xsb", Collection(12));
        // Set up before the action is triggered, because a modal dialog holds up trigger() until
        // it is answered.
        Answer_next_modal<QDialog>([](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("title")->setText("T1");  // t1, t10, t11
            dialog->accept();
        });
        Item("find")->trigger();
        QCOMPARE(Chosen_rows(), (std::vector<int>{1, 10, 11}));
        // The search also makes the first match the current level.
        QCOMPARE(Doc().Current(), 1);
        Item("find next")->trigger();
        QCOMPARE(Doc().Current(), 10);
        // From 10, the first step goes to 11 and the second wraps to 1.
        Item("find next")->trigger();
        Item("find next")->trigger();
        QCOMPARE(Doc().Current(), 1);  // round the end
        // Backwards from the first match wraps to the last.
        Item("find previous")->trigger();
        QCOMPARE(Doc().Current(), 11);
        QCOMPARE(Chosen_rows(), (std::vector<int>{1, 10, 11}));  // the choice stays

        Answer_next_modal<QInputDialog>([](QInputDialog* dialog) {
            dialog->setIntValue(7);
            dialog->accept();
        });
        Item("go to")->trigger();
        // The dialog counts levels from 1 and the document from 0, so 7 means index 6.
        QCOMPARE(Doc().Current(), 6);
        QCOMPARE(List()->currentIndex().row(), 6);
    }

    void region_tools_change_the_level_in_one_step_each() {
        Open_text("set.xsb", Collection(1));
        // The wall chosen here remains the piece to fill with after the selecting tool takes over
        // the mouse.
        Item("tool 2")->trigger();  // walls
        Item("tool select")->trigger();
        // Squares 17 and 8, with 7 columns to a row. The drag runs from the lower right to the
        // upper left, so the region must be put in order: column 1, row 1, 3 wide, 2 high.
        Drag_on_board(2 * Interior_columns + 3, 1 * Interior_columns + 1);  // (1,1) to (3,2)
        QCOMPARE(Board()->Shown_region(), (Region{1, 1, 3, 2}));
        QCOMPARE(Doc().Level(0), Level_n(0));  // selecting draws nothing
        Item("fill region")->trigger();
        Records walls = Level_n(0);
        // Columns 1 to 3 of rows 1 and 2: 8 to 10 and 15 to 17.
        for (int square : {8, 9, 10, 15, 16, 17}) walls[square] = Wall;
        QCOMPARE(Doc().Level(0), walls);
        // A drag inside the rectangle moves it.
        Drag_on_board(8, 8 + 2 * Interior_columns + 2);
        // From square 8 to 24 is two rows and two columns, so each wall goes 16 squares on, 8 to
        // 24 and 17 to 33. The squares left behind turn to floor, and the shown region follows.
        Records moved = Level_n(0);
        for (int square : {24, 25, 26, 31, 32, 33}) moved[square] = Wall;
        QCOMPARE(Doc().Level(0), moved);
        QCOMPARE(Board()->Shown_region(), (Region{3, 3, 3, 2}));
        // One undo takes back the whole move, both the walls set and the floor left behind. The
        // next one takes back the fill.
        Item("undo")->trigger();
        QCOMPARE(Doc().Level(0), walls);
        // Flood fill: the floor joined to the square clicked becomes goals.
        Item("undo")->trigger();
        // Tool 4 is the goal, chosen before the flood tool as the wall was before the selecting
        // one.
        Item("tool 4")->trigger();
        Item("tool flood")->trigger();
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Board()->Square_rect(20).center());
        // The box on 0 and the start on 41 sit in opposite corners and cut nothing off, so the
        // flood reaches every floor square and leaves those two alone.
        Records flooded = Level_n(0);
        for (auto& square : flooded)
            if (square == Floor) square = Goal;
        QCOMPARE(Doc().Level(0), flooded);
    }

    void the_solution_and_the_table_are_copied() {
        // This test passes the real Search, as it needs verdicts. In level 1 a single push right
        // solves it. In level 2 the box stands against the left wall with its goal to the right,
        // and the player cannot get behind it.
        Open_text("set.xsb", "#####\n#@$.#\n#####\nTitle: right\n\n#####\n#$.@#\n#####\n", Search);
        // The search runs beside the window, so its verdict is awaited, for at most ten seconds.
        QVERIFY(QTest::qWaitFor([&] { return window->Verdicts().Find(Doc().Level(0)).has_value(); },
                                10000));
        Item("copy solution")->trigger();
        // One capital letter: a push to the right.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("R"));
        QVERIFY(QTest::qWaitFor([&] { return window->Verdicts().Find(Doc().Level(1)).has_value(); },
                                10000));
        Item("copy table")->trigger();
        // Fields are parted by tabs and stay in place when empty: level 2 has neither a title nor
        // pushes and moves, so its columns still line up with the header.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("Level\tTitle\tBoxes\tPushes\tMoves\tVerdict\n"
                         "1\tright\t1\t1\t1\tsolvable\n"
                         "2\t\t1\t\t\tno solution\n"));
    }

    void a_text_collection_saves_as_it_was_read_and_a_wrong_one_is_refused() {
        const std::string text = Export_text({Level_n(3), Level_n(4)});
        Open_text("export.txt", text);
        QVERIFY(Doc().Is_text());
        // Square 0 is floor in level 0. A wall is drawn and undone, drawn again, and then cleared
        // with the right button, so the board ends as it was read.
        Item("tool 2")->trigger();
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Board()->Square_rect(0).center());
        Item("undo")->trigger();
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Board()->Square_rect(0).center());
        QTest::mouseClick(Board(), Qt::RightButton, {}, Board()->Square_rect(0).center());
        // Modified follows the edits, not the content: the squares equal those in the file, yet
        // there are steps since it was opened.
        QVERIFY(Doc().Modified());
        // The key goes to the board, so this also checks that the shortcut works while the board
        // has the focus.
        QTest::keyClick(Board(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Read_file(dir / "export.txt"), text);

        std::ofstream(dir / "wrong.xsb") << "#####\n#@$.#\n#####\n\n####\n#$.#\n####\n";
        QString said;
        // The box is answered while Open_file is still running, so the answer has to be set up
        // before the call.
        Answer_next_modal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(!window->Open_file(QString::fromStdString(dir / "wrong.xsb")));
        QCOMPARE(said, QString("Cannot open wrong.xsb: line 5: level 2: no player. 1 error in all; "
                               "nothing was opened."));
        QCOMPARE(Doc().Level_count(), 2);  // the file open stays

        // And in Russian, every word of it.
        QTranslator russian;
        QVERIFY(russian.load(QLocale(QLocale::Russian), "tuko-edit", "_", ":/i18n"));
        // Qt asks the translator installed last first, so Russian goes before the English forms
        // from initTestCase.
        QCoreApplication::installTranslator(&russian);
        Answer_next_modal<QMessageBox>([&said](QMessageBox* box) {
            said = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        window->Open_file(QString::fromStdString(dir / "wrong.xsb"));
        // Later tests compare English words, so Russian is taken out as soon as the message is
        // caught.
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(said, QString("Не удалось открыть wrong.xsb: строка 5: уровень 2: нет игрока. "
                               "Всего 1 ошибка; ничего не открыто."));
    }

    // Under the Russian locale, a text the reader refuses, opened as a file or
    // pasted, is refused in Russian words alone: only the file's name and
    // the text's own characters are the user's.
    void a_wrong_text_is_refused_in_russian_words_data() {
        // QtTest pairs this slot with the test by the _data ending and runs the test once for each
        // row. The column's name and type must match the QFETCH there.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("count of 0") << QByteArray("#####\n#@$.0 #\n#####\n");
        QTest::newRow("tab") << QByteArray("#####\n#@$.\t#\n#####\n");
        // The count has no square after it to repeat.
        QTest::newRow("count at the end") << QByteArray("#####\n#@$.#3\n#####\n");
        // The escape \xff ends at the dot. A hexadecimal digit in that place would be read as part
        // of it.
        QTest::newRow("stray byte") << QByteArray("#####\n#@$\xff.#\n#####\n");
        // Ten characters with the outer walls, so eight squares inside, where the board has 7
        // columns.
        QTest::newRow("too wide") << QByteArray("##########\n#@$.     #\n##########\n");
        QTest::newRow("code line outside")
            << QByteArray("#####\n#@$.#\n#####\n; code 7 at (0,5)\n");
        QTest::newRow("square line alone") << QByteArray("; no start square\n");
    }
    void a_wrong_text_is_refused_in_russian_words() {
        QFETCH(QByteArray, text);
        Open_text("right.xsb", Collection(1));
        // Binary mode keeps the tab and the stray byte as the row gives them.
        std::ofstream(dir / "wrong.xsb", std::ios::binary | std::ios::trunc) << text.toStdString();
        QTranslator russian;
        QVERIFY(russian.load(QLocale(QLocale::Russian), "tuko-edit", "_", ":/i18n"));
        QCoreApplication::installTranslator(&russian);
        QString opened, pasted;
        // Arms the answer for one message box and stores its text through the reference, so it is
        // called again before each of the two refusals, with a variable that outlives the box.
        const auto said = [](QString& into) {
            Answer_next_modal<QMessageBox>([&into](QMessageBox* box) {
                into = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        };
        said(opened);
        const bool refused = !window->Open_file(QString::fromStdString(dir / "wrong.xsb"));
        // Decoding as UTF-8 turns the stray byte into the replacement character, so the paste is
        // refused for a different character than the file is.
        QGuiApplication::clipboard()->setText(QString::fromStdString(text.toStdString()));
        said(pasted);
        Item("paste")->trigger();
        QCoreApplication::removeTranslator(&russian);
        // Checked only after the translator is gone, because a failing QVERIFY returns from the
        // test at once.
        QVERIFY(refused);
        QCOMPARE(Doc().Level_count(), 1);
        // A copy of each message, since the parts that may be Latin are cut out of it below.
        for (QString message : {opened, pasted}) {
            // The message must still say where the fault is, by level or by line.
            QVERIFY2(message.contains("уровень") || message.contains("строка"),
                     qPrintable(message));
            // The byte the reader shows is a number, in the way numbers of bytes are written.
            message.remove("wrong.xsb").remove(QRegularExpression("0x[0-9a-f]{2}"));
            // With the file's name and the byte numbers removed, a Latin letter left over would be
            // a piece of untranslated text.
            QVERIFY2(!message.contains(QRegularExpression("[A-Za-z]")), qPrintable(message));
        }
    }

    // The name typed without an ending takes the chosen filter's: .xsb for text.
    void save_as_text_and_the_level_table_exported() {
        Open_text("set.mp", Encode_levels({Level_n(1), Level_n(2)}));  // a map file
        // Name and filter are captured by value: the inner function runs when the dialog opens,
        // after type_name has returned. A null filter leaves the dialog's own choice.
        const auto type_name = [](const std::string& name, const char* filter) {
            Answer_next_modal<QFileDialog>([name, filter](QFileDialog* dialog) {
                if (filter) dialog->selectNameFilter(filter);
                testing::Type_file_name(dialog, QString::fromStdString(name));
                // accept() is protected in QFileDialog but public in QDialog, hence the cast. The
                // call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        type_name(dir / "as_text", "Text collections (*.xsb *.txt *.sok)");
        Item("save as")->trigger();
        // The file is found under as_text.xsb although no ending was typed, and the document
        // counts as text from then on.
        QCOMPARE(Read_file(dir / "as_text.xsb"), Export_text({Level_n(1), Level_n(2)}));
        QVERIFY(Doc().Is_text());

        type_name(dir / "table.tsv", nullptr);
        Item("export table")->trigger();
        // No_search gives no verdict, so both levels read "not yet known", with pushes and moves
        // left empty.
        QCOMPARE(Read_file(dir / "table.tsv"),
                 std::string("Level\tTitle\tBoxes\tPushes\tMoves\tVerdict\n"
                             "1\t\t1\t\t\tnot yet known\n2\t\t1\t\t\tnot yet known\n"));
    }

    void files_dropped_on_the_window_open() {
        Open_text("first.xsb", Collection(1));
        std::ofstream(dir / "second.xsb") << Collection(3);
        std::ofstream(dir / "third.mp", std::ios::binary) << Encode_levels({Level_n(9)});
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir / "second.xsb")),
                      QUrl::fromLocalFile(QString::fromStdString(dir / "third.mp"))});
        const QPoint middle = window->rect().center();
        // The same data goes into both events, as in a real drag: the window first agrees to the
        // files, then receives them.
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &drop);
        // The wait allows for files opened after the drop event has been handled.
        QVERIFY(QTest::qWaitFor([&] { return Doc().Level_count() == 3; }, 5000));
        QCOMPARE(Doc().Path(), dir / "second.xsb");
        // The other file in a window of its own.
        Editor_window* other = nullptr;
        // The fixture holds no pointer to the second window, so it is looked for among the
        // top-level widgets. The cast gives null for those of other classes.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<Editor_window*>(top); w && w != window.get()) other = w;
        QVERIFY(other != nullptr);
        QCOMPARE(other->Current_document().Path(), dir / "third.mp");
        QCOMPARE(other->Current_document().Level(0), Level_n(9));
        other->close();
        // Nothing but files is taken.
        QMimeData words;
        words.setText("hello");
        QDragEnterEvent refused(middle, Qt::CopyAction, &words, Qt::LeftButton, {});
        // The flag is cleared first, so that acceptance could come only from the window.
        refused.ignore();
        QApplication::sendEvent(window.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }
};

}  // namespace tuko::editor

// Makes the QApplication that widgets need and runs the slots. The .moc file is included because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tuko::editor::Level_tools_window_test)
#include "level_tools_window_test.moc"
