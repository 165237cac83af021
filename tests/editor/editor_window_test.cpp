// The editor's window on the offscreen platform: drawing with each tool, the
// verdict of solvable and unsolvable levels, a search cancelled by the next
// edit, play-test and the solution shown, copy and paste, closing unsaved.

#include "editor/editor_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <thread>

#include "editor/languages.h"
#include "editor/level_list_view.h"
#include "editor/verdict_text.h"
#include "game/text_format.h"
#include "tests/support/read_file.h"
#include "tests/support/ui_fixture.h"

namespace tuko::editor {

using testing::Answer_next_modal;
using testing::Read_file;
using testing::Temp_dir;

namespace {

// Only test data goes through here, so a bad one ends the whole run by qFatal. A text giving two
// levels or any import error would otherwise let a test run on a level it did not mean.
Records Level_from_text(const char* text) {
    const Text_import read = Import_text(text);
    if (read.levels.size() != 1 || !read.errors.empty()) qFatal("bad level in the test: %s", text);
    return read.levels[0];
}

// Solved by one push to the right.
const char* const one_push =
    "#########\n"
    "#@$.    #\n"
    "#       #\n"
    "#       #\n"
    "#       #\n"
    "#       #\n"
    "#       #\n"
    "#########\n";

// The box stands in a corner: proven unsolvable.
const char* const box_in_corner =
    "#########\n"
    "#$  .   #\n"
    "# @     #\n"
    "#       #\n"
    "#       #\n"
    "#       #\n"
    "#       #\n"
    "#########\n";

// Six boxes in an open room: far more than a moment's search.
const char* const open_room =
    "#########\n"
    "#@   .  #\n"
    "# $ $ $.#\n"
    "#  $ $  #\n"
    "#. $ $ .#\n"
    "#   .  .#\n"
    "#       #\n"
    "#########\n";

// Six boxes along a wall of goals: rooms from its floor and goals are solved at once.
const char* const goals_along_a_wall =
    "#########\n"
    "#.@##   #\n"
    "#.$     #\n"
    "# $######\n"
    "#. ##   #\n"
    "#.$$ $  #\n"
    "#.*    ##\n"
    "#########\n";

// Waits until the condition holds or the time is up; true when it holds.
template <typename Condition>
bool Eventually(Condition condition, int ms = 10000) {
    // qWaitFor keeps handling events while it waits, so a result posted from the search thread can
    // reach the window. A plain sleep on this thread would hold it back.
    return QTest::qWaitFor(condition, ms);
}

}  // namespace

class Editor_window_test : public QObject {
    Q_OBJECT

    Temp_dir dir;
    // Empty between tests: Open fills it and cleanup resets it.
    std::unique_ptr<Editor_window> window;

    // A window with a file of the given levels open, its verdicts found by `search`.
    void Open(const std::vector<Records>& levels, Searcher::Search_function search = Search) {
        const std::string path = dir / "levels.mp";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Encode_levels(levels);
        window = std::make_unique<Editor_window>(std::move(search));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->Open_file(QString::fromStdString(path)));
    }
    // The window's parts, found as a user finds them: by what they are.
    Board_view* Board() const { return window->findChild<Board_view*>("board"); }
    QAction* Item(const QString& name) const {
        QAction* action = window->findChild<QAction*>(name);
        if (!action) qFatal("no action %s", qPrintable(name));
        return action;
    }
    QString Label_text() const { return window->findChild<QLabel*>("verdict")->text(); }
    QListView* List() const { return window->findChild<QListView*>("levels"); }
    // What the list shows in a row: its number first, where the list numbers its rows.
    QString Row_text(int row) const {
        const QModelIndex index = List()->model()->index(row, 0);
        if (qobject_cast<Numbered_rows*>(List()->itemDelegate()) == nullptr)
            return index.data().toString();
        return Numbered_rows::Text(index);
    }
    QPoint Centre(int square) const { return Board()->Square_rect(square).center(); }
    const Records& Level() const {
        return window->Current_document().Level(window->Current_document().Current());
    }
    // Answers the next Generate dialog: the named spin boxes set, a time limit
    // when `seconds` is not 0, "Start from the current level" as told; then OK.
    static void Answer_generate_dialog(std::vector<std::pair<const char*, int>> numbers,
                                       bool from_current = false, double seconds = 0) {
        Answer_next_modal<QDialog>([=](QDialog* dialog) {
            for (const auto& [name, value] : numbers)
                dialog->findChild<QSpinBox*>(name)->setValue(value);
            if (seconds != 0) dialog->findChild<QDoubleSpinBox*>("seconds")->setValue(seconds);
            dialog->findChild<QCheckBox*>("from current level")->setChecked(from_current);
            dialog->accept();
        });
    }

  private slots:
    void initTestCase() {
        // As the editor starts: under the test's English locale, the English plural forms.
        Install_translations(*QCoreApplication::instance());
        // The recent files go to a settings folder of the test's own.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir / "config"));
        QCoreApplication::setOrganizationName("tuko-test");
        QCoreApplication::setApplicationName("tuko-edit-test");
    }
    void init() { Open({Empty_level()}); }
    void cleanup() {
        // Whatever a test left unsaved is thrown away.
        window->setWindowModified(false);
        if (window->Current_document().Modified()) {
            Answer_next_modal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        }
        window->close();
        window.reset();
    }

    void each_tool_draws_its_code_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("code");
        const char* names[] = {"floor", "wall", "box", "goal", "box on goal", "start"};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(names[i]) << i << int(Editor_window::Tool_codes[i]);
    }
    void each_tool_draws_its_code() {
        QFETCH(int, tool);
        QFETCH(int, code);
        // The keys 1 to 6 choose the tools.
        QTest::keyClick(Board(), Qt::Key_2);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(20));
        QTest::keyClick(Board(), Qt::Key(Qt::Key_1 + tool));
        QVERIFY(Item(QString("tool %1").arg(tool + 1))->isChecked());
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(10));
        QCOMPARE(Level()[10], code);
        QCOMPARE(Board()->Shown()[10], code);
        // The right button draws floor, whatever the tool.
        QTest::mouseClick(Board(), Qt::RightButton, {}, Centre(20));
        QCOMPARE(Level()[20], int(Floor));
        QCOMPARE(Board()->Shown()[20], int(Floor));
    }

    // A code the table does not know shows the game's white square with a black
    // outline, and stays in the level until it is drawn over.
    void codes_outside_the_table_show_as_in_the_game() {
        Records odd = Empty_level();
        odd[10] = 7;
        odd[11] = -1;
        Open({odd});
        const QImage board = Board()->grab().toImage();
        const qreal ratio = board.devicePixelRatio();
        for (int square : {10, 11}) {
            const QRect r = Board()->Square_rect(square);
            QCOMPARE(board.pixelColor((r.center() * ratio)), QColor(Qt::white));
            QCOMPARE(board.pixelColor(r.topLeft() * ratio), QColor(Qt::black));
        }
        QVERIFY(board.pixelColor(Board()->Square_rect(12).center() * ratio) != QColor(Qt::white));
        QTest::keyClick(Board(), Qt::Key_2);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(3));
        QCOMPARE(Level()[10], 7);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(10));
        QCOMPARE(Level()[10], int(Wall));
        QCOMPARE(Level()[11], -1);
    }

    void the_start_square_is_one_to_a_level() {
        QTest::keyClick(Board(), Qt::Key_6);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(3));
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(30));
        QCOMPARE(std::count(Level().begin(), Level().end(), Start), 1);
        QCOMPARE(Level()[30], int(Start));
    }

    void a_drag_draws_a_line_undone_at_once() {
        QTest::keyClick(Board(), Qt::Key_2);
        QTest::mousePress(Board(), Qt::LeftButton, {}, Centre(7));
        QTest::mouseMove(Board(), Centre(13));  // the whole second row
        QTest::mouseRelease(Board(), Qt::LeftButton, {}, Centre(13));
        for (int square = 7; square <= 13; ++square) QCOMPARE(Level()[square], int(Wall));
        QCOMPARE(Level()[14], int(Floor));
        Item("undo")->trigger();
        QCOMPARE(Level(), Empty_level());
        Item("redo")->trigger();
        QCOMPARE(Level()[10], int(Wall));
    }

    void verdict_of_a_solvable_and_an_unsolvable_level_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("solvable") << one_push << "solvable: 1 push, 1 move";
        QTest::newRow("unsolvable") << box_in_corner << "no solution: proven";
    }
    void verdict_of_a_solvable_and_an_unsolvable_level() {
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        Open({Level_from_text(text.toUtf8().constData())});
        QVERIFY(Eventually([&] { return window->Verdict_text() == verdict; }));
        QCOMPARE(Label_text(), verdict);
        QVERIFY(Row_text(0).endsWith(verdict));
    }

    // What the search answered, said as it is: a search that gave up is never
    // shown as a proof, and names the limit that stopped it.
    void verdict_texts_say_what_the_search_found_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("stopped_by");
        QTest::addColumn<QString>("text");
        QTest::newRow("proven") << int(solver::Verdict::No_solution)
                                << int(solver::Stopped_by::Nothing) << "no solution: proven";
        QTest::newRow("time") << int(solver::Verdict::Gave_up) << int(solver::Stopped_by::Time)
                              << "gave up: time limit reached after 4 s";
        QTest::newRow("memory") << int(solver::Verdict::Gave_up) << int(solver::Stopped_by::Memory)
                                << "gave up: memory limit reached after 4 s";
    }
    void verdict_texts_say_what_the_search_found() {
        QFETCH(int, answer);
        QFETCH(int, stopped_by);
        QFETCH(QString, text);
        Open({Level_from_text(one_push)}, [=](const Records&, const solver::Limits&) {
            solver::Solution found;
            found.verdict = solver::Verdict(answer);
            found.stopped_by = solver::Stopped_by(stopped_by);
            found.seconds = 4.2;
            return found;
        });
        QVERIFY(Eventually([&] { return Label_text() == text; }));
        QVERIFY2(Row_text(0).endsWith(text), qPrintable(Row_text(0)));
        // And Show Solution says why there is none, not "not yet".
        Item("solution")->trigger();
        QVERIFY(!window->Playing());
        const QString notice = window->statusBar()->currentMessage();
        QVERIFY2(notice.contains(text), qPrintable(notice));
        QVERIFY2(!notice.contains("still running"), qPrintable(notice));
        // Not solved is proven only where the search went to its end.
        const bool gave_up = solver::Verdict(answer) == solver::Verdict::Gave_up;
        QCOMPARE(notice.startsWith("The search gave up"), gave_up);
        QCOMPARE(notice.contains("cannot be solved"), !gave_up);
    }

    // Russian counts take three forms: 1 толчок, 2 толчка, 5 толчков, 21 толчок.
    void russian_texts_take_the_plural_form_of_their_number_data() {
        QTest::addColumn<int>("pushes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("text");
        QTest::newRow("1, 2") << 1 << 2 << "есть решение: 1 толчок, 2 хода";
        QTest::newRow("5, 11") << 5 << 11 << "есть решение: 5 толчков, 11 ходов";
        QTest::newRow("21, 24") << 21 << 24 << "есть решение: 21 толчок, 24 хода";
        QTest::newRow("12, 101") << 12 << 101 << "есть решение: 12 толчков, 101 ход";
    }
    void russian_texts_take_the_plural_form_of_their_number() {
        QFETCH(int, pushes);
        QFETCH(int, moves);
        QFETCH(QString, text);
        QTranslator russian;
        QVERIFY(russian.load(QLocale(QLocale::Russian), "tuko-edit", "_", ":/i18n"));
        QCoreApplication::installTranslator(&russian);
        Verdict solvable;
        solvable.kind = Verdict_kind::Solvable;
        solvable.pushes = pushes;
        solvable.moves = moves;
        const QString shown = editor::Verdict_text(solvable);
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(shown, text);
    }

    // At every edit: the dead squares on the board, and a warning when a
    // box can no longer reach a goal; a mirror is one edit, undone at once.
    void the_board_shows_dead_squares_and_warns_of_a_lost_box() {
        Open({Level_from_text(one_push)});
        const auto warning = [this] { return window->findChild<QLabel*>("warning"); };
        QVERIFY(Board()->Marks()[41]);  // a corner
        QVERIFY(!Board()->Marks()[1]);  // the box's own square, beside its goal
        QVERIFY(!warning()->isVisibleTo(window.get()));
        // The box moved into the bottom right corner: lost.
        QTest::mouseClick(Board(), Qt::RightButton, {}, Centre(1));
        QTest::keyClick(Board(), Qt::Key_3);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(41));
        QVERIFY(warning()->isVisibleTo(window.get()));
        QVERIFY2(warning()->text().contains("column 7, row 6"), qPrintable(warning()->text()));
        Item("undo")->trigger();
        Item("undo")->trigger();
        QVERIFY(!warning()->isVisibleTo(window.get()));
        // Shown as the user chooses; never while playing.
        Item("dead squares")->trigger();
        QVERIFY(!Board()->Marks()[41]);
        Item("dead squares")->trigger();
        QVERIFY(Board()->Marks()[41]);
        Item("play")->trigger();
        QVERIFY(!Board()->Marks()[41]);
    }

    void a_mirror_and_a_shift_are_edits_undone_at_once() {
        Open({Level_from_text(one_push)});
        const Records before = Level();
        Item("mirror left right")->trigger();
        QCOMPARE(Level()[6], int(Start));
        QCOMPARE(Board()->Shown()[6], int(Start));
        Item("shift down")->trigger();
        QCOMPARE(Level()[13], int(Start));
        Item("undo")->trigger();
        Item("undo")->trigger();
        QCOMPARE(Level(), before);
        QVERIFY(!window->Current_document().Modified());
    }

    void verdicts_that_need_no_search() {
        QCOMPARE(window->Verdict_text(), QString("no start square"));
        QTest::keyClick(Board(), Qt::Key_6);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(0));
        QTest::keyClick(Board(), Qt::Key_4);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(5));
        QCOMPARE(Label_text(), QString("fewer boxes than goals"));
    }

    void editing_again_cancels_the_search() {
        // A search that lasts until it is cancelled, however fast the solver is.
        Open({Level_from_text(open_room)}, [](const Records&, const solver::Limits& limits) {
            while (!limits.cancel->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            solver::Solution cancelled;
            cancelled.verdict = solver::Verdict::Cancelled;
            return cancelled;
        });
        QVERIFY(Eventually([&] { return window->Search_thread().Started() == 1; }));
        QCOMPARE(window->Verdict_text(), QString("searching…"));
        // A wall in the room's corner: a new search, the first one cancelled.
        QTest::keyClick(Board(), Qt::Key_2);
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(41));
        QVERIFY(Eventually([&] { return window->Search_thread().Cancelled() == 1; }, 3000));
        QVERIFY(Eventually([&] { return window->Search_thread().Started() == 2; }, 3000));
        QCOMPARE(window->Verdict_text(), QString("searching…"));
        // The window answers all the while.
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(40));
        QCOMPARE(Level()[40], int(Wall));
    }

    void play_mode_moves_by_the_games_rule() {
        Open({Level_from_text(one_push)});
        Item("play")->trigger();
        QVERIFY(window->Playing());
        QCOMPARE(Board()->Shown()[0], int(Player_tile));
        QTest::keyClick(Board(), Qt::Key_Left);  // into the wall: nothing
        QCOMPARE(Board()->Shown()[0], int(Player_tile));
        QTest::keyClick(Board(), Qt::Key_Right);
        QCOMPARE(Board()->Shown()[1], int(Player_tile));
        QCOMPARE(Board()->Shown()[2], int(Box));
        QCOMPARE(Label_text(), QString("completed in 1 move"));
        // Playing changes nothing in the level; drawing is off meanwhile.
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(20));
        QCOMPARE(Level(), Level_from_text(one_push));
        Item("restart")->trigger();
        QCOMPARE(Board()->Shown()[0], int(Player_tile));
        QTest::keyClick(Board(), Qt::Key_Escape);
        QVERIFY(!window->Playing());
        QCOMPARE(Board()->Shown()[0], int(Start));
    }

    void the_solution_is_shown_step_by_step() {
        Open({Level_from_text(box_in_corner), Level_from_text(one_push)});
        List()->setCurrentIndex(List()->model()->index(1, 0));
        QVERIFY(Eventually([&] { return window->Verdict_text().startsWith("solvable"); }));
        window->findChild<QTimer*>("solution timer")->setInterval(60000);  // steps by Space only
        Item("solution")->trigger();
        QVERIFY(window->Playing());
        QTest::keyClick(Board(), Qt::Key_Space);
        QCOMPARE(Board()->Shown()[2], int(Box));
        QCOMPARE(Label_text(), QString("completed in 1 move"));
    }

    void copy_gives_the_level_as_text() {
        Open({Level_from_text(one_push)});
        QTest::keyClick(Board(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), Level_text(Level()));
    }

    void paste_adds_the_levels_after_the_current_one() {
        Open({Level_from_text(one_push), Level_from_text(box_in_corner)});
        QGuiApplication::clipboard()->setText(QString(open_room) + "\n" + one_push);
        QTest::keyClick(Board(), Qt::Key_V, Qt::ControlModifier);
        const auto& levels = window->Current_document().Levels();
        QCOMPARE(int(levels.size()), 4);
        QCOMPARE(levels[1], Level_from_text(open_room));
        QCOMPARE(levels[2], Level_from_text(one_push));
        QCOMPARE(levels[3], Level_from_text(box_in_corner));
        QCOMPARE(window->Current_document().Current(), 1);
        QCOMPARE(List()->model()->rowCount(), 4);
        // One edit: one undo takes all of it back, with the level that was current.
        Item("undo")->trigger();
        QCOMPARE(int(window->Current_document().Levels().size()), 2);
        QCOMPARE(window->Current_document().Current(), 0);
        QCOMPARE(List()->currentIndex().row(), 0);
        QCOMPARE(List()->model()->rowCount(), 2);
        // And deleting the current level leaves the list on the one after it.
        List()->setCurrentIndex(List()->model()->index(0, 0));
        Item("delete")->trigger();
        QCOMPARE(window->Current_document().Level(0), Level_from_text(box_in_corner));
        QCOMPARE(List()->currentIndex().row(), 0);
        QVERIFY2(Row_text(0).startsWith("1."), qPrintable(Row_text(0)));
    }

    void a_paste_with_errors_pastes_nothing() {
        QGuiApplication::clipboard()->setText(QString(one_push) + "\n#####\n#$.#\n#####\n");
        testing::Seen_box seen;
        Answer_next_modal<QMessageBox>([&seen](QMessageBox* box) {
            seen.text = box->text();
            seen.seen = true;
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(Board(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.contains("line 10"), qPrintable(seen.text));
        QCOMPARE(window->Current_document().Level_count(), 1);
        QVERIFY(!window->Current_document().Modified());
    }

    // 10,000 bad levels: the box lists ten of them and says how many more,
    // with all of them in its scrolling details, and stays within the screen.
    void the_errors_of_a_large_paste_are_listed_ten_and_the_rest_in_the_details() {
        QString text;
        for (int i = 0; i < 10000; ++i) text += "#####\n#$.#\n#####\n\n";  // no player
        QGuiApplication::clipboard()->setText(text);
        testing::Seen_box seen;
        QString details;
        int height = 0;
        Answer_next_modal<QMessageBox>([&](QMessageBox* box) {
            seen.text = box->text();
            seen.seen = true;
            details = box->detailedText();
            height = box->sizeHint().height();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(Board(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.startsWith("Nothing was pasted: 10000 errors in the text."),
                 qPrintable(seen.text));
        QCOMPARE(seen.text.count("no player"), 10);
        QVERIFY2(seen.text.contains("…and 9990 more"), qPrintable(seen.text));
        QCOMPARE(details.count("no player"), 10000);
        QVERIFY2(height < 600, qPrintable(QString::number(height)));
        QCOMPARE(window->Current_document().Level_count(), 1);
    }

    // A notice of the status bar and the verdict side by side, never one
    // drawn over the other.
    void a_notice_leaves_the_verdict_in_view() {
        const std::string path = dir / "trailing.mp";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << Encode_levels({Level_from_text(one_push)}) << "xyz";
        window->Start_with(QString::fromStdString(path));
        const QString notice = window->statusBar()->currentMessage();
        QVERIFY2(notice.contains("3 bytes"), qPrintable(notice));
        QVERIFY(Eventually([&] { return Label_text().startsWith("solvable"); }));
        auto* verdict = window->findChild<QLabel*>("verdict");
        QVERIFY(verdict->isVisible());
        const int notice_end = window->statusBar()->fontMetrics().horizontalAdvance(notice);
        QVERIFY2(verdict->geometry().left() > notice_end,
                 qPrintable(QString("%1 %2").arg(verdict->geometry().left()).arg(notice_end)));
    }

    // In a small window the board keeps room for squares a mouse can hit.
    void a_small_window_leaves_the_board_its_room() {
        window->resize(640, 480);
        QVERIFY(QTest::qWaitFor([&] { return window->width() == 640; }));
        QCoreApplication::processEvents();
        const int square = Board()->Square_rect(0).width();
        QVERIFY2(square >= 50, qPrintable(QString::number(square)));
    }

    // Resizing through many sizes keeps the pictures of a few sizes only.
    void the_tile_cache_keeps_a_few_sizes() {
        for (int size = 200; size < 400; size += 3) {
            Board()->resize(size, size);
            Board()->grab();
        }
        QVERIFY(Board()->Tiles().Cached_sizes().size() <= Tile_pictures::Sizes_kept);
        QCOMPARE(Board()->Tiles().Cached_sizes().front(),
                 Board()->Square_rect(0).width() * int(Board()->devicePixelRatioF()));
    }

    void generate_adds_a_level_with_its_solution_known() {
        Answer_generate_dialog(
            {{"boxes", 2}, {"seed", 7}, {"min pushes", 1}, {"attempts", 12}, {"climb steps", 0}});
        Item("generate")->trigger();
        QCOMPARE(window->Current_document().Level_count(), 2);
        QCOMPARE(window->Current_document().Current(), 1);
        QCOMPARE(Box_count(Level()), 2);
        // Known at once, without a search of the editor's own.
        QVERIFY(window->Verdict_text().startsWith("solvable: "));
        Item("solution")->trigger();
        QVERIFY(window->Playing());
    }

    // The climb adds boxes when Most boxes allows it: these settings give a
    // level of 4 boxes (as tuko-map generate --seed 7 --boxes 2 --max-boxes 4
    // --climb 1000 --attempts 4 --min-pushes 1 does), where Boxes alone gives 2.
    void generate_lets_the_climb_add_boxes_up_to_most_boxes() {
        Answer_generate_dialog({{"boxes", 2},
                                {"most boxes", 4},
                                {"seed", 7},
                                {"min pushes", 1},
                                {"attempts", 4},
                                {"climb steps", 1000}});
        Item("generate")->trigger();
        QCOMPARE(window->Current_document().Level_count(), 2);
        QCOMPARE(Box_count(Level()), 4);
    }

    // The dialog offers again what was chosen last, the deepening steps too.
    void generate_offers_the_settings_chosen_last() {
        Answer_generate_dialog({{"boxes", 2},
                                {"seed", 7},
                                {"min pushes", 1},
                                {"attempts", 1},
                                {"deepen steps", 7},
                                {"climb steps", 0}});
        Item("generate")->trigger();
        QCOMPARE(window->Current_document().Level_count(), 2);
        int deepen = -1, attempts = -1;
        Answer_next_modal<QDialog>([&](QDialog* dialog) {
            deepen = dialog->findChild<QSpinBox*>("deepen steps")->value();
            attempts = dialog->findChild<QSpinBox*>("attempts")->value();
            dialog->reject();
        });
        Item("generate")->trigger();
        QCOMPARE(deepen, 7);
        QCOMPARE(attempts, 1);
        QCOMPARE(window->Current_document().Level_count(), 2);
    }

    // From the current level, every room is its floor and goals: without a
    // climb the new level keeps the goals and so the boxes (6, where Boxes
    // says 2); a level without a start square is refused with a message.
    void generate_starts_from_the_current_level_when_asked() {
        const auto goals = [](const Records& level) {
            std::vector<int> squares;
            for (int k = 0; k < Level_records; ++k)
                if (level[k] == Goal || level[k] == Box_on_goal) squares.push_back(k);
            return squares;
        };
        const auto ask = [] {
            Answer_generate_dialog(
                {{"boxes", 2}, {"min pushes", 1}, {"attempts", 2}, {"climb steps", 0}}, true, 5);
        };
        Open({Level_from_text(goals_along_a_wall)});
        const Records from = Level();
        ask();
        Item("generate")->trigger();
        QCOMPARE(window->Current_document().Level_count(), 2);
        QCOMPARE(goals(Level()), goals(from));
        QCOMPARE(Box_count(Level()), 6);

        Records no_start = from;
        std::replace(no_start.begin(), no_start.end(), std::int32_t{Start}, std::int32_t{Floor});
        Open({no_start});
        ask();
        Answer_next_modal<QMessageBox>([](QMessageBox* box) {
            QVERIFY(box->text().contains("no start square"));
            box->accept();
        });
        Item("generate")->trigger();
        QCOMPARE(window->Current_document().Level_count(), 1);
    }

    // A run that would take an hour: Cancel on its progress dialog ends it
    // at once, and nothing is added.
    void generate_is_cancelled_from_its_progress_dialog() {
        Answer_next_modal<QDialog>([](QDialog* dialog) {
            dialog->findChild<QSpinBox*>("boxes")->setValue(6);
            dialog->findChild<QSpinBox*>("min pushes")->setValue(500);  // never reached
            dialog->findChild<QSpinBox*>("attempts")->setValue(1000);
            dialog->findChild<QSpinBox*>("climb steps")->setValue(5000);
            dialog->findChild<QDoubleSpinBox*>("seconds")->setValue(3600);
            Answer_next_modal<QProgressDialog>([](QProgressDialog* shown) {
                QCOMPARE(shown->objectName(), QString("generating"));
                // Its Cancel button, as a user presses it.
                shown->findChild<QPushButton*>()->click();
            });
            dialog->accept();
        });
        QElapsedTimer clock;
        clock.start();
        Item("generate")->trigger();
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(window->Current_document().Level_count(), 1);
        QVERIFY(!window->Current_document().Modified());
        const QString notice = window->statusBar()->currentMessage();
        QVERIFY2(notice.startsWith("Generating was cancelled"), qPrintable(notice));
    }

    void a_name_not_on_disk_is_a_new_file_saved_there() {
        const std::string path = dir / "new.mp";
        window->Start_with(QString::fromStdString(path));
        QCOMPARE(window->Current_document().Levels(), std::vector<Records>{Empty_level()});
        // The empty level has no start square: saved with a warning.
        bool warned = false;
        Answer_next_modal<QMessageBox>([&warned](QMessageBox* box) {
            warned = box->icon() == QMessageBox::Warning;
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(Board(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(warned);
        QCOMPARE(Document::Open(path).Levels(), std::vector<Records>{Empty_level()});
        // And the file is the first of the recent ones.
        const auto recent = window->findChild<QMenu*>("recent")->actions();
        QVERIFY(!recent.isEmpty());
        QCOMPARE(recent.first()->text(), QString::fromStdString(path));
    }

    // A name typed without its suffix names the .mp file beside it: when that
    // file exists, Save As asks before it is replaced, and No keeps it.
    void save_as_asks_before_replacing_a_file_named_without_its_suffix_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no keeps the file") << false;
        QTest::newRow("yes replaces it") << true;
    }
    void save_as_asks_before_replacing_a_file_named_without_its_suffix() {
        QFETCH(bool, replace);
        const std::string keep = dir / "keep.mp";
        const std::string old_bytes = Encode_levels({Level_from_text(one_push)});
        std::ofstream(keep, std::ios::binary | std::ios::trunc) << old_bytes;
        Item("duplicate")->trigger();
        auto question = std::make_shared<testing::Seen_box>();
        auto dialogs = std::make_shared<int>(0);
        Answer_next_modal<QFileDialog>([&, question, dialogs](QFileDialog* dialog) {
            ++*dialogs;
            Answer_next_modal<QMessageBox>([&, question, dialogs](QMessageBox* box) {
                question->text = box->text();
                question->seen = true;
                // While the question is up, the file is as it was.
                question->title = QString::fromStdString(Read_file(keep));
                if (!replace)  // the dialog comes back: cancelled there
                    Answer_next_modal<QFileDialog>([dialogs](QFileDialog* again) {
                        ++*dialogs;
                        again->reject();
                    });
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                if (replace)  // saved, with the warning of levels that cannot be solved
                    Answer_next_modal<QMessageBox>(
                        [](QMessageBox* saved) { saved->button(QMessageBox::Ok)->click(); });
            });
            // Typed into the name field, as a user would: selectFile() leaves
            // that field alone once it has the focus, which the dialog gives
            // it at a moment of its own.
            dialog->findChild<QLineEdit*>("fileNameEdit")
                ->setText(QString::fromStdString(dir / "keep"));
            static_cast<QDialog*>(dialog)->accept();  // as Save would: its own checks run
        });
        Item("save as")->trigger();
        QVERIFY(question->seen);
        QVERIFY2(question->text.contains("keep.mp"), qPrintable(question->text));
        QCOMPARE(question->title.toStdString(), old_bytes);
        QCOMPARE(*dialogs, replace ? 1 : 2);
        QCOMPARE(Read_file(keep) == old_bytes, !replace);
        QCOMPARE(window->Current_document().Modified(), !replace);
        if (replace) QCOMPARE(Document::Open(keep).Level_count(), 2);
    }

    // The recent files are those still on disk; Open starts in the folder of
    // the file being edited.
    void recent_files_are_pruned_and_open_starts_in_the_files_folder() {
        const std::string gone = dir / "gone.mp";
        std::ofstream(gone, std::ios::binary) << Encode_levels({Empty_level()});
        QVERIFY(window->Open_file(QString::fromStdString(gone)));
        auto* recent = window->findChild<QMenu*>("recent");
        QCOMPARE(recent->actions().first()->text(), QString::fromStdString(gone));
        std::filesystem::remove(gone);
        emit recent->aboutToShow();
        for (QAction* file : recent->actions())
            QVERIFY2(file->text() != QString::fromStdString(gone), qPrintable(file->text()));

        QString folder;
        Answer_next_modal<QFileDialog>([&folder](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        Item("open")->trigger();
        QCOMPARE(folder, QFileInfo(QString::fromStdString(gone)).absolutePath());
        QVERIFY(folder != QDir::currentPath());
    }

    void closing_with_unsaved_changes_asks() {
        QTest::mouseClick(Board(), Qt::LeftButton, {}, Centre(0));
        Answer_next_modal<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
    }

    void saving_writes_the_file_and_warns_of_unsolvable_levels() {
        Open({Level_from_text(box_in_corner)});
        QVERIFY(Eventually([&] { return window->Verdict_text() == "no solution: proven"; }));
        Item("duplicate")->trigger();
        testing::Seen_box seen;
        Answer_next_modal<QMessageBox>([&seen](QMessageBox* box) {
            seen.text = box->text();
            seen.seen = true;
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(Board(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(seen.seen);
        QVERIFY2(seen.text.endsWith("1, 2"), qPrintable(seen.text));
        const Document saved = Document::Open(dir / "levels.mp");
        QCOMPARE(saved.Level_count(), 2);
        QVERIFY(!window->Current_document().Modified());
    }
};

}  // namespace tuko::editor

// Supplies a main that creates the application and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tuko::editor::Editor_window_test)
#include "editor_window_test.moc"
