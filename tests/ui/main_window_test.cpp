// The main window as a user sees and drives it.
#include "ui/main_window.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "game/level_sequence.h"
#include "tests/support/ui_fixture.h"
#include "tests/ui/window_parts.h"

using namespace tuko;
using namespace tuko::testing;

namespace {

// Drives a real Main_window with keys, clicks, menu actions and dialog answers, then checks the
// game state and the pixels shown. Open builds the folder, window and parts, Play leaves the
// title, and cleanup takes everything down. Shown grabs a widget and Tile cuts the expected
// picture from the strip, in one format because QImage equality compares formats too; their sizes
// agree at one pixel a point. Cells count from 0 but Board and the player from 1, so Cells[1][0]
// shows Board[2][1]. Answers to modal windows are armed before the action that opens them.
QImage Tile(int n) {
    return QImage(":/tiles.png").copy(50 * n, 0, 50, 50).convertToFormat(QImage::Format_RGB32);
}

QImage Shown(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Sends the event straight to the window, whatever has the focus. sendEvent is synchronous, so the
// move and any message box it opens are over when this returns; a box must therefore have its
// answer armed beforehand.
void Press(Main_window& main_window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           bool autorepeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autorepeat);
    QApplication::sendEvent(&main_window, &event);
}

// Answers the open dialog with a file name, or cancels it for an empty one.
void Answer_dialog(const QString& name, QString* offered = nullptr) {
    // The answer runs later, when the dialog is open, so the name is captured by value: callers
    // pass temporaries. `offered` is only a pointer, and its string must live until the dialog has
    // closed.
    Answer_next_modal<QFileDialog>([name, offered](QFileDialog* dialog) {
        if (offered) *offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user would.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        // QFileDialog::accept is protected, while QDialog::accept is public. The call through the
        // base still reaches the file dialog's own version, since it is virtual.
        static_cast<QDialog*>(dialog)->accept();
    });
}

}  // namespace

class Main_window_test : public QObject {
    Q_OBJECT

    std::unique_ptr<Game_folder> folder;
    std::unique_ptr<Main_window> main_window;
    std::unique_ptr<Main_window_parts> parts;

    // The folder comes first because the window looks for its map while it opens. Without the
    // default map the error box appears inside this call, so a test passing false must arm an
    // answer before it.
    void Open(bool with_default_map = true) {
        folder = std::make_unique<Game_folder>(with_default_map);
        main_window = std::make_unique<Main_window>();
        main_window->show();
        parts = std::make_unique<Main_window_parts>(*main_window);
    }
    void Play() { QTest::mouseClick(parts->Title_picture, Qt::LeftButton); }
    // Needs a started game with the box just right of the player and the goal just beyond it, as
    // on both levels of the default map. It also needs the level not to be the last, since only
    // then does a message box come to be answered.
    void Win_level() {
        Seen_box seen;
        Answer_message_box(seen);
        Press(*main_window, Qt::Key_Right);
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName("Tuko"); }
    // QtTest calls this after each test function, even one that a failed check left early. The
    // parts point into the window, so they are dropped before it.
    void cleanup() {
        parts.reset();
        main_window.reset();
        folder.reset();
    }

    void partsInTheirPlaces() {
        Open();
        QCOMPARE(main_window->windowTitle(), QString("Тюковик"));
        QCOMPARE(parts->Client->size(), QSize(350, 299));
        QCOMPARE(parts->Client->mapTo(main_window.get(), QPoint(0, 0)).y(),
                 parts->Menu_bar->height());
        QCOMPARE(main_window->pos(), QPoint(241, 126));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(main_window->minimumSize(), main_window->maximumSize());
        QVERIFY(main_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(main_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QStringList bar;
        for (QAction* a : parts->Menu_bar->actions()) bar << a->text();
        QCOMPARE(bar, QStringList({"&Игра", "&Загрузить карту", "&Справка"}));
        QStringList game;
        for (QAction* a : parts->Game_menu->actions()) game << a->text();
        QCOMPARE(game, QStringList({"&Новая", "&Рестарт", "&Выход"}));
        QCOMPARE(parts->Help_menu->actions().first()->text(), QString("&О программе"));
        // The middle entry of the bar is a plain action that opens the dialog at once, unlike its
        // neighbours, which open menus.
        QVERIFY(parts->Load_map_item->menu() == nullptr);
        QCOMPARE(parts->Scroll_timer->Interval(), 100);
        QCOMPARE(parts->Victory_text->y(), 300);
        // Thirteen line breaks make fourteen lines of text.
        QCOMPARE(parts->Victory_text->text().count('\n'), 13);
        QVERIFY(parts->Victory_text->width() <= 353);  // every line fits the panel
        QVERIFY(parts->Victory_panel->isHidden());
        QCOMPARE(parts->Title_picture->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(parts->Victory_panel->cursor().shape(), Qt::PointingHandCursor);
    }

    // The victory text is drawn in its own font: the ink of its widest line
    // is as wide as the font measures it.
    void victoryTextInItsOwnFont() {
        Open();
        toolkit::Label* text = parts->Victory_text;
        const QImage shown = Shown(text);
        // The corner pixel is taken as the background, and every pixel of another colour counts as
        // ink.
        const QRgb background = shown.pixel(0, 0);
        // Starting values that any ink replaces. With no ink at all the width comes out as minus
        // the image width, which is far from the font's measure, so an empty picture fails.
        int left = shown.width(), right = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The tight bounding rectangle measures the ink of a line, not its advance, so it can be
        // compared with the pixels found above. Three pixels of difference are allowed.
        int widest = 0;
        for (const QString& line : text->text().split('\n'))
            widest = std::max(widest, QFontMetrics(text->font()).tightBoundingRect(line).width());
        QVERIFY2(std::abs((right - left + 1) - widest) <= 3,
                 qPrintable(QString("ink %1, font %2").arg(right - left + 1).arg(widest)));
    }

    // Every line of the victory text stands in the middle of the window,
    // however wide the font draws it.
    void victoryTextCentredOnTheWindow() {
        Open();
        const double off =
            Victory_text_off_centre(*main_window, parts->Victory_panel, parts->Victory_text);
        QVERIFY2(off <= 2, qPrintable(QString("%1 points off the middle").arg(off)));
    }

    void drawTile_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tile");  // -1: the blank square
        for (int n = 0; n <= 5; ++n) QTest::addRow("tile %d", n) << n << n;
        // A box on a goal has a number of its own but the same picture as a plain box, tile 2. The
        // numbers tried outside 0 to 6 give the blank square.
        QTest::addRow("box on goal") << 6 << 2;
        QTest::addRow("seven") << 7 << -1;
        QTest::addRow("minus one") << -1 << -1;
        QTest::addRow("large") << 33554432 << -1;
    }
    void drawTile() {
        QFETCH(int, n);
        QFETCH(int, tile);
        Open();
        Cell* cell = parts->Cells[3][2];
        cell->Draw_tile(n);
        cell->Draw_tile(n);  // the same value twice gives the same picture
        const QImage shown = Shown(cell);
        if (tile >= 0) {
            QCOMPARE(shown, Tile(tile));
        } else {
            // The blank square is white inside a black outline one pixel wide: 0 and 49 are its
            // outermost pixels, and (1, 1) is already white.
            QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(49, 49), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(49, 20), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(1, 1), qRgb(255, 255, 255));
            QCOMPARE(shown.pixel(25, 25), qRgb(255, 255, 255));
            // Drawing a floor over the blank square must leave nothing of the outline behind.
            cell->Draw_tile(0);
            QCOMPARE(Shown(cell), Tile(0));
        }
        main_window->setEnabled(false);  // a disabled window shows its cells unchanged
        // For the blank cases the cell was last drawn as floor, so Tile(0) is expected here and
        // not the blank square.
        QCOMPARE(Shown(cell), tile >= 0 ? Tile(tile) : Tile(0));
    }

    void firstLoadDrawsEveryCell() {
        Open();
        QCOMPARE(Shown(parts->Cells[0][0]), Tile(4));  // the start square shows the player
        QCOMPARE(Shown(parts->Cells[1][0]), Tile(2));
        QCOMPARE(Shown(parts->Cells[2][0]), Tile(3));
        QCOMPARE(Shown(parts->Cells[6][5]), Tile(1));
        QCOMPARE(Shown(parts->Cells[4][4]), Tile(0));
    }

    void titleCoversTheBoardUntilClicked() {
        Open();
        // The point (25, 25) is the middle of the first cell, and childAt gives the visible child
        // on top there: the title now, the cell itself once the title is gone.
        QCOMPARE(parts->Client->childAt(25, 25), parts->Title_picture);
        QVERIFY(!parts->Restart_item->isEnabled());
        // Under the title the arrow is ignored. Had it counted, the player would have pushed the
        // box and won the level.
        Press(*main_window, Qt::Key_Right);
        QCOMPARE(main_window->Game_state().Player_x, 1);

        Play();
        QVERIFY(parts->Title_picture->isHidden());
        QVERIFY(parts->Restart_item->isEnabled());
        QCOMPARE(parts->Client->childAt(25, 25), parts->Cells[0][0]);
        Press(*main_window, Qt::Key_Down);
        QCOMPARE(main_window->Game_state().Player_y, 2);
        QCOMPARE(Shown(parts->Cells[0][1]), Tile(4));
        QCOMPARE(Shown(parts->Cells[0][0]), Tile(0));
    }

    void newInTheTitleLoadsNothing() {
        Open();
        // The file is overwritten after Open has read it: 42 walls, one for each of the 7 by 6
        // squares. If New read the file again, Board[2][1] would be 1 and not the box, 2.
        Write_map(*folder / "mups.mp", std::vector<std::int32_t>(42, 1));
        parts->New_item->trigger();
        QVERIFY(main_window->Game_state().Playing);
        QVERIFY(parts->Title_picture->isHidden());
        QCOMPARE(main_window->Game_state().Board[2][1], 2);
        QCOMPARE(Shown(parts->Cells[1][0]), Tile(2));
    }

    void keysWithModifiersAndRepeatsMove() {
        Open();
        // An open row for walking, written after the first load. It reaches the board only because
        // Restart reads the file again.
        Write_map(*folder / "mups.mp",
                  Level_of({"@      ", "       ", "       ", "       ", "       ", "      ."}));
        parts->Restart_item->setEnabled(true);
        Play();
        parts->Restart_item->trigger();
        Press(*main_window, Qt::Key_Right, Qt::ShiftModifier);
        Press(*main_window, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        for (int i = 0; i < 3; ++i) Press(*main_window, Qt::Key_Right, Qt::NoModifier, true);
        Press(*main_window, Qt::Key_A);
        Press(*main_window, Qt::Key_Space);
        // Five of the presses count: 1 + 1 with Shift + 1 with Control and Shift + 3 repeats = 6.
        // A and Space add nothing, and the seventh column is still free, so one step too many
        // would show as 7.
        QCOMPARE(main_window->Game_state().Player_x, 6);
    }

    void aMoveRepaintsOnlyTheCellsItTouched() {
        Open();
        Play();
        while (parts->Shape->Running()) parts->Shape->Tick();  // the window fully open
        QVERIFY(QTest::qWaitForWindowExposed(main_window.get()));
        QTest::qWait(50);        // let the first paint of the whole window pass
        main_window->repaint();  // and anything still pending, now
        // Collects the widgets painted, each once however often it is painted. Returning false
        // passes the event on, so the widgets still draw themselves.
        struct Counter : QObject {
            QSet<QObject*> painted;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint) painted.insert(o);
                return false;
            }
        } counter;
        // The filters go on only after the window has settled, so the first paints are not
        // counted. The background is watched as well, since repainting it would mean that more
        // than the two squares was redrawn.
        for (auto& column : parts->Cells)
            for (Cell* cell : column) cell->installEventFilter(&counter);
        parts->Background->installEventFilter(&counter);
        Press(*main_window, Qt::Key_Down);  // a step: two squares
        QTest::qWait(50);
        QCOMPARE(counter.painted, QSet<QObject*>({parts->Cells[0][0], parts->Cells[0][1]}));
    }

    void clicksOnTheBoardDoNothing() {
        Open();
        Play();
        // The box stands next to the player, so a click taken as a move would push it and win the
        // level.
        QTest::mouseClick(parts->Cells[1][0], Qt::LeftButton);
        QTest::mouseClick(parts->Cells[5][5], Qt::LeftButton);
        QCOMPARE(main_window->Game_state().Player_x, 1);
        QCOMPARE(main_window->Game_state().Board[2][1], 2);
        QCOMPARE(main_window->Game_state().Level, 1);
    }

    void completedLevelShowsTheMessageThenTheNext() {
        Open();
        Play();
        Seen_box seen;
        // The message box opens inside Press, which returns only once it is closed, so its answer
        // has to be armed first.
        Answer_message_box(seen);
        Press(*main_window, Qt::Key_Right);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QString("Вы победили"));
        QCOMPARE(seen.title, QString("Ура!!!"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(main_window->Game_state().Level, 2);
        QCOMPARE(Shown(parts->Cells[1][0]), Tile(2));  // level 2 on the board
        QCOMPARE(main_window->Game_state().Player_x, 1);
    }

    void finalVictoryScrollsTheText() {
        Open();
        Play();
        Win_level();
        // No answer is armed here, in keeping with the last level going straight to the victory
        // panel.
        Press(*main_window, Qt::Key_Right);  // the last level: no message
        QVERIFY(parts->Victory_panel->isVisible());
        QCOMPARE(parts->Client->childAt(25, 25), parts->Victory_panel);
        QVERIFY(!parts->Restart_item->isEnabled());
        QVERIFY(parts->Scroll_timer->Active());
        QCOMPARE(main_window->Game_state().Level, 2);

        // The ticks are called directly, so the test need not wait for the timer. 150 of them
        // carry the text from 300 to 0, two points a tick on average, and reaching 0 does not yet
        // stop the timer.
        for (int tick = 1; tick <= 150; ++tick) main_window->Scroll_tick();
        QCOMPARE(parts->Victory_text->y(), 0);
        QVERIFY(parts->Scroll_timer->Active());
        main_window->Scroll_tick();  // the 151st stops it
        QVERIFY(!parts->Scroll_timer->Active());
        QCOMPARE(parts->Victory_text->y(), 0);
    }

    void clickOnTheVictoryScreenStartsANewGame_data() {
        QTest::addColumn<bool>("on_label");
        QTest::addRow("panel") << false;
        QTest::addRow("label") << true;
    }
    void clickOnTheVictoryScreenStartsANewGame() {
        QFETCH(bool, on_label);
        Open();
        Play();
        Win_level();
        Press(*main_window, Qt::Key_Right);
        // Brings the text part of the way up from its start at 300, so that the checks below can
        // tell that the new game puts it back and stops the timer.
        for (int tick = 0; tick < 40; ++tick) main_window->Scroll_tick();
        QWidget* target =
            on_label ? static_cast<QWidget*>(parts->Victory_text) : parts->Victory_panel;
        // The label lies on top of the panel and receives its own clicks, so it is tried
        // separately: both must start a new game.
        QTest::mouseClick(target, Qt::LeftButton, {}, on_label ? QPoint(5, 5) : QPoint(300, 5));
        QCOMPARE(main_window->Game_state().Level, 1);
        QVERIFY(parts->Victory_panel->isHidden());
        QCOMPARE(parts->Victory_text->y(), 300);
        QVERIFY(!parts->Scroll_timer->Active());
        QVERIFY(parts->Restart_item->isEnabled());
        QCOMPARE(main_window->Game_state().Player_x, 1);
    }

    void loadMapThroughTheDialog() {
        Open();
        // The player starts in the third column, which is Player_x 3 and Cells[2][0].
        Write_map(*folder / "other.mp",
                  Level_of({"  @  $.", "       ", "       ", "       ", "       ", "       "}));
        Answer_dialog(QString::fromStdString(*folder / "other.mp"));
        parts->Load_map_item->trigger();
        QCOMPARE(QString::fromStdString(main_window->Map_file()),
                 QString::fromStdString(*folder / "other.mp"));
        QCOMPARE(main_window->Game_state().Level_count, 1);
        QCOMPARE(main_window->Game_state().Player_x, 3);
        QVERIFY(parts->Title_picture->isVisible());  // still under the title
        QCOMPARE(Shown(parts->Cells[2][0]), Tile(4));

        // Cancelled: nothing changes; the dialog offered the last confirmed name.
        QString offered;
        // An empty name makes the answer cancel the dialog, after noting what its name field held.
        Answer_dialog("", &offered);
        parts->Load_map_item->trigger();
        QCOMPARE(offered, QString("other.mp"));
        QCOMPARE(main_window->Game_state().Level_count, 1);
        QCOMPARE(QString::fromStdString(main_window->Map_file()),
                 QString::fromStdString(*folder / "other.mp"));
    }

    // The load dialog only ever reads: Delete on a chosen file (its question
    // answered Yes, were there one) leaves the file, and the dialog offers no
    // rename, delete or new folder.
    void loadDialogChangesNoFile() {
        Open();
        const QString other = QString::fromStdString(*folder / "other.mp");
        Write_map(other.toStdString(),
                  Level_of({"@      ", "       ", "       ", "       ", "       ", "       "}));
        QStringList offered;
        // Capturing by reference works here because the dialog opens and closes within the trigger
        // below, while these locals are alive.
        Answer_next_modal<QFileDialog>([&](QFileDialog* dialog) {
            // The list of files as the dialog shows it (a list or a table).
            auto* list = dialog->findChild<QAbstractItemView*>(
                dialog->viewMode() == QFileDialog::List ? "listView" : "treeView");
            auto* model = dialog->findChild<QFileSystemModel*>();
            dialog->setDirectory(QFileInfo(other).path());
            // QFileSystemModel reads the folder in the background, so the file may take a moment
            // to appear in it.
            QTRY_VERIFY(model->index(other).isValid());
            dialog->activateWindow();  // QApplication::setActiveWindow is deprecated in Qt 6.5
            QTRY_VERIFY(dialog->isActiveWindow());
            // The key is sent to the list, and the file must be its current item for Delete to
            // have something to act on.
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
            list->setCurrentIndex(model->index(other));
            // A question box would run its own event loop inside the key click, and the code after
            // the click would wait for it. Only a timer started beforehand can answer it.
            QTimer yes;  // answers Yes to whatever the Delete key may ask
            yes.setInterval(5);
            QObject::connect(&yes, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    if (QAbstractButton* button = box->button(QMessageBox::Yes)) button->click();
            });
            yes.start();
            QTest::keyClick(list, Qt::Key_Delete);
            // Gives a question time to be answered and a deletion time to happen before the file
            // is looked for.
            QTest::qWait(200);
            yes.stop();
            // The context menu on the file, as the dialog makes it: Qt 6.4 runs
            // it as its own loop, Qt 6.8 pops it up and returns. A timer of this
            // scope, looking for it until it is seen.
            bool menu_seen = false;
            QTimer look;
            look.setInterval(50);
            QObject::connect(&look, &QTimer::timeout, [&offered, &menu_seen] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // The timer goes on firing until it is stopped, so the flag keeps the actions from
                // being collected twice.
                if (!menu || menu_seen) return;
                menu_seen = true;
                // Only enabled entries count as offered; a disabled rename or delete may stay in
                // the menu.
                for (QAction* action : menu->actions())
                    if (action->isEnabled() &&
                        QStringList{"qt_rename_action", "qt_delete_action", "qt_new_folder_action"}
                            .contains(action->objectName()))
                        offered << action->objectName();
                menu->close();
            });
            look.start();
            // The signal is raised by hand at the middle of the chosen file's row, in place of a
            // right click there.
            emit list->customContextMenuRequested(list->visualRect(list->currentIndex()).center());
            QTRY_VERIFY(menu_seen);
            look.stop();
            if (auto* button = dialog->findChild<QWidget*>("newFolderButton"); button->isEnabled())
                offered << "newFolderButton";
            dialog->reject();
        });
        parts->Load_map_item->trigger();
        QVERIFY2(QFile::exists(other), "deleted");
        // Joined into one string, so that a failure names the entries that were offered.
        QCOMPARE(offered.join(" "), QString());
    }

    // The window has one size: a maximize some title bar offers is undone,
    // a minimize is not.
    void maximizeIsUndone() {
        Open();
        const QSize size = main_window->size();
        main_window->setWindowState(Qt::WindowMaximized);
        // The undoing may come through later events, so the state is polled and not read at once.
        QTRY_VERIFY(!(main_window->windowState() & Qt::WindowMaximized));
        QCOMPARE(main_window->size(), size);
        main_window->setWindowState(Qt::WindowMinimized);
        // Waits long enough for a mistaken undo to show; checking straight away would pass even if
        // the minimize were reverted a moment later.
        QTest::qWait(50);
        QCOMPARE(main_window->windowState(), Qt::WindowMinimized);
    }

    void failedLoadShowsTheErrorBox() {
        Open();
        // Two modal windows follow one another within a single trigger: the file dialog, which
        // accepts the missing name, and then the error box. Both answers are armed before it.
        Answer_dialog(QString::fromStdString(*folder / "missing.mp"));
        Seen_box seen;
        Answer_message_box(seen);
        parts->Load_map_item->trigger();
        QVERIFY(seen.seen);
        // The box bears the application name set in initTestCase, not the window's own title.
        QCOMPARE(seen.title, QString("Tuko"));
        QCOMPARE(seen.text, QString("File not found."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        // The game loaded at the start is still at its first level after the failed load.
        QCOMPARE(main_window->Game_state().Level, 1);
    }

    void failedFirstLoadStillOpensAUsableWindow() {
        Seen_box seen;
        // Armed before Open because the first load fails while the window is being opened.
        Answer_message_box(seen);
        Open(false);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QString("File not found."));
        QVERIFY(main_window->isVisible());
        QVERIFY(parts->Shape->Running());  // the window opens
        QVERIFY(parts->Title_picture->isVisible());
        QVERIFY(!parts->Restart_item->isEnabled());

        Play();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            Press(*main_window, key);
        // Without a map the player is at (0, 0), off the board, whose squares count from 1, and
        // the arrows must leave it there.
        QCOMPARE(main_window->Game_state().Player_x, 0);
        QCOMPARE(main_window->Game_state().Player_y, 0);

        Write_map(*folder / "found.mp", Two_levels());
        Answer_dialog(QString::fromStdString(*folder / "found.mp"));
        parts->Load_map_item->trigger();
        // The title was clicked away before the load, so the new map is playable at once: one step
        // down from row 1 gives 2.
        Press(*main_window, Qt::Key_Down);
        QCOMPARE(main_window->Game_state().Player_y, 2);
    }
};

// Supplies a main that makes the QApplication and runs the slots above. The class is declared in a
// .cpp file, so the code moc generates for it has to be included here, after the class.
QTEST_MAIN(Main_window_test)
#include "main_window_test.moc"
