/*
 * Builds the main window out of parts that share one document and one verdict book through
 * Window_host, and brings them up to date together. The constructor makes the parts, and the menus
 * and tool bar then collect the actions those parts provide. After a change, Refresh takes the
 * document's pending changes and hands them to the level list and the verdict scan; a verdict
 * found later comes back as the Found signal and rewrites the label. Closing the window, or
 * replacing its document by a drop, first goes through the file actions' question about unsaved
 * changes.
 */
#include "editor/editor_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "editor/file_drop.h"
#include "editor/verdict_text.h"
#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

constexpr int Notice_ms = 8000;

// The editor's windows in this program.
QList<Editor_window*>& All_windows() {
    // The list does not own the windows: the constructor adds a window and the destructor takes it
    // out.
    static QList<Editor_window*> windows;
    return windows;
}

}  // namespace

// Same_file compares files, not spellings, so a link to an open file finds its window too. A
// window passes itself as `besides` to ask about the others; with null, no window is left out.
Editor_window* Editor_window::Showing(const QString& path, const Editor_window* besides) {
    for (Editor_window* window : All_windows())
        if (window != besides && Same_file(path.toStdString(), window->document_.Path()))
            return window;
    return nullptr;
}

Editor_window::Editor_window(Searcher::Search_function search) {
    // Made without a parent: Lay_out puts both into the window, whose base class deletes its
    // children after the members are gone. So the parts that refer to the board and the label go
    // before them.
    board_ = new Board_view;
    board_->setObjectName("board");
    verdict_label_ = new QLabel;
    verdict_label_->setObjectName("verdict");
    Window_host& host = *this;
    // The order of the parts matters: list_ needs the board's tiles, scan_, levels_ and find_ need
    // list_, and regions_ needs tools_.
    list_ = std::make_unique<Level_list>(host, board_->Tiles());
    scan_ = std::make_unique<Verdict_scan>(host, *list_, std::move(search));
    files_ = std::make_unique<File_actions>(host);
    levels_ = std::make_unique<Level_actions>(host, *list_);
    find_ = std::make_unique<Find_actions>(host, *list_);
    reports_ = std::make_unique<Report_actions>(host);
    tools_ = std::make_unique<Board_tools>(host, *board_);
    regions_ = std::make_unique<Region_tools>(host, *board_, *tools_);
    play_ = std::make_unique<Solution_view>(host, *board_, *verdict_label_);
    connect(scan_.get(), &Verdict_scan::Found, this, [this] { Refresh_verdict(); });

    Lay_out();
    Make_menus();
    Make_tool_bar();
    setAcceptDrops(true);
    resize(1000, 640);  // the width Lay_out shares
    Refresh();
    board_->setFocus();
    // Added last, so that Showing never finds a half-built window.
    All_windows().append(this);
}

// The parts go first, the search thread with them: no answer may arrive for
// a window that is going.
Editor_window::~Editor_window() {
    All_windows().removeAll(this);
}

void Editor_window::Lay_out() {
    auto* splitter = new QSplitter;
    splitter->addWidget(list_->View());
    splitter->addWidget(board_);
    // A smaller window takes a third of what it loses from the list.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    // Otherwise a drag of the handle could shrink either side to nothing.
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    // At first the list is as wide as its rows ask, the board has the rest
    // of the window's width (the stretch alone would share it by thirds).
    constexpr int window_width = 1000;
    const int list_width = list_->View()->sizeHint().width();
    // A list that asks for 280 pixels leaves 720 for the board.
    splitter->setSizes({list_width, window_width - list_width});
    setCentralWidget(splitter);
    // The warning and the verdict on the right, where the status bar's
    // notices never reach.
    statusBar()->addPermanentWidget(tools_->Warning());
    statusBar()->addPermanentWidget(verdict_label_);
}

void Editor_window::Make_menus() {
    // Looks an action up by its object name. An unknown name gives null, so a name changed in a
    // part must be changed here too.
    const auto item = [this](const char* name) { return findChild<QAction*>(name); };
    files_->Fill_menu(menuBar()->addMenu(tr("&File")));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(levels_->Undo_item());
    edit->addAction(levels_->Redo_item());
    edit->addSeparator();
    for (const char* name : {"cut", "copy", "paste"}) edit->addAction(item(name));
    edit->addSeparator();
    for (const char* name :
         {"go to", "find", "find next", "find previous", "same board", "duplicates"})
        edit->addAction(item(name));
    edit->addSeparator();
    edit->addActions(tools_->Tools());
    QMenu* region = edit->addMenu(tr("&Region"));
    region->addAction(item("copy region"));
    region->addAction(item("paste region"));
    region->addActions(regions_->Region_actions().mid(1));

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    for (const char* name : {"add", "duplicate", "delete", "up", "down"})
        level->addAction(item(name));
    level->addSeparator();
    for (const char* name : {"mirror left right", "mirror top bottom", "shift left", "shift right",
                             "shift up", "shift down"})
        level->addAction(item(name));
    level->addSeparator();
    level->addAction(tools_->Dead_squares_item());
    level->addSeparator();
    level->addAction(item("generate"));

    QMenu* play = menuBar()->addMenu(tr("&Play"));
    for (QAction* a :
         {play_->Play_item(), play_->Restart_item(), play_->Solution_item(), play_->Step_item()})
        play->addAction(a);
    play->addSeparator();
    for (const char* name : {"copy solution", "copy table", "export table"})
        play->addAction(item(name));
}

void Editor_window::Make_tool_bar() {
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("tools");
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    // These are the same QAction objects as in the menus, so a change of state or text shows in
    // both places.
    bar->addActions(tools_->Tools());
    bar->addSeparator();
    bar->addAction(levels_->Undo_item());
    bar->addAction(levels_->Redo_item());
    bar->addSeparator();
    bar->addAction(play_->Play_item());
    bar->addAction(play_->Solution_item());
}

void Editor_window::Refresh() {
    // During a play-test the board is left alone, so the edited level is not drawn over the game;
    // the rest is still refreshed.
    if (!play_->Playing()) {
        Board_view::Pictures pictures;
        const Records& level = document_.Level(document_.Current());
        std::copy(level.begin(), level.end(), pictures.begin());
        board_->Show_all(pictures);
    }
    tools_->Refresh_checks();
    regions_->Refresh_actions();
    // Taken once and kept, because Take_changes gives only what happened since the last call: a
    // second call would leave the scan with nothing to follow.
    const std::vector<Change> changes = document_.Take_changes();
    list_->Follow(changes);
    scan_->Follow(changes);
    const QString name = document_.Path().empty()
                             ? tr("Untitled")
                             : QFileInfo(QString::fromStdString(document_.Path())).fileName();
    // Qt shows the [*] as a mark while the window is modified, and as nothing otherwise. Both
    // arguments are filled in at once, so a "%2" in a file name stays as it is.
    setWindowTitle(QString("%1[*] — %2").arg(name, tr("Tuko Level Editor")));
    setWindowModified(document_.Modified());
    levels_->Refresh_actions();
    play_->Refresh_actions();
    Refresh_verdict();
    scan_->Ask();
}

void Editor_window::Refresh_verdict() {
    // While playing, the label belongs to the play-test, which was given it in the constructor.
    if (!play_->Playing()) verdict_label_->setText(Verdict_text());
}

QString Editor_window::Verdict_text() const {
    // The namespace is needed: inside the class the member of the same name hides the free
    // function.
    return editor::Verdict_text(book_.Find(document_.Level(document_.Current())));
}

void Editor_window::Take_document(Document document) {
    play_->Stop();
    // Assigned in place, so that references the parts took from Doc() now see the new document.
    // Its pending changes are then dropped, because the scan and the list start over with Reset
    // instead of following them.
    document_ = std::move(document);
    document_.Take_changes();
    scan_->Reset();
    list_->Reset();
    Refresh();
}

void Editor_window::Notice(const QString& text) {
    statusBar()->showMessage(text, Notice_ms);
}

void Editor_window::closeEvent(QCloseEvent* event) {
    // A cancelled question or a failed save gives false, and ignoring the event keeps the window
    // open. The Quit action comes through here too, as it calls close().
    if (files_->Ask_to_save())
        event->accept();
    else
        event->ignore();
}

}  // namespace tuko::editor

namespace tuko::editor {

void Editor_window::dragEnterEvent(QDragEnterEvent* event) {
    if (!Dropped_files(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// Each move over the window is answered as the entry was.
void Editor_window::dragMoveEvent(QDragMoveEvent* event) {
    if (!Dropped_files(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Editor_window::dropEvent(QDropEvent* event) {
    // Copied out now, since the event and its data are gone by the time the timer fires.
    const QStringList files = Dropped_files(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over: the file manager waits for its answer.
    QTimer::singleShot(0, this, [this, files] {
        toolkit::Guarded([&] {
            // Of a, b and c dropped together, b and c are opened first and a comes last, in this
            // window. Answering Cancel to the question then keeps this document without affecting
            // the others.
            for (const QString& file : files.mid(1)) {
                // A file open already is shown where it is open.
                if (Editor_window* shown = Showing(file)) {
                    shown->raise();
                    shown->activateWindow();
                    continue;
                }
                auto* window = new Editor_window;
                window->setAttribute(Qt::WA_DeleteOnClose);
                window->show();
                // Leaves no empty window behind after a failed read: closing it also deletes it,
                // by the attribute set above.
                if (!window->Open_file(file)) window->close();
            }
            if (files_->Ask_to_save()) files_->Open_file(files.front());
        });
    });
}

}  // namespace tuko::editor
