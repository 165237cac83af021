#include "editor/editor_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "editor/verdict_text.h"

namespace tuko::editor {

namespace {

constexpr int Notice_ms = 8000;

}  // namespace

Editor_window::Editor_window(Searcher::Search_function search) {
    board_ = new Board_view;
    board_->setObjectName("board");
    verdict_label_ = new QLabel;
    verdict_label_->setObjectName("verdict");
    Window_host& host = *this;
    list_ = std::make_unique<Level_list>(host, board_->Tiles());
    scan_ = std::make_unique<Verdict_scan>(host, *list_, std::move(search));
    files_ = std::make_unique<File_actions>(host);
    levels_ = std::make_unique<Level_actions>(host, *list_);
    tools_ = std::make_unique<Board_tools>(host, *board_);
    play_ = std::make_unique<Solution_view>(host, *board_, *verdict_label_);
    connect(scan_.get(), &Verdict_scan::Found, this, [this] { Refresh_verdict(); });

    Lay_out();
    Make_menus();
    Make_tool_bar();
    resize(1000, 640);
    Refresh();
    board_->setFocus();
}

// The parts go first, the search thread with them: no answer may arrive for
// a window that is going.
Editor_window::~Editor_window() = default;

void Editor_window::Lay_out() {
    auto* splitter = new QSplitter;
    splitter->addWidget(list_->View());
    splitter->addWidget(board_);
    // A smaller window takes a third of what it loses from the list.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    setCentralWidget(splitter);
    // The warning and the verdict on the right, where the status bar's
    // notices never reach.
    statusBar()->addPermanentWidget(tools_->Warning());
    statusBar()->addPermanentWidget(verdict_label_);
}

void Editor_window::Make_menus() {
    const auto item = [this](const char* name) { return findChild<QAction*>(name); };
    files_->Fill_menu(menuBar()->addMenu(tr("&File")));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(levels_->Undo_item());
    edit->addAction(levels_->Redo_item());
    edit->addSeparator();
    edit->addAction(item("copy"));
    edit->addAction(item("paste"));
    edit->addSeparator();
    edit->addActions(tools_->Tools());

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
}

void Editor_window::Make_tool_bar() {
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("tools");
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    bar->addActions(tools_->Tools());
    bar->addSeparator();
    bar->addAction(levels_->Undo_item());
    bar->addAction(levels_->Redo_item());
    bar->addSeparator();
    bar->addAction(play_->Play_item());
    bar->addAction(play_->Solution_item());
}

void Editor_window::Refresh() {
    if (!play_->Playing()) {
        Board_view::Pictures pictures;
        const Records& level = document_.Level(document_.Current());
        std::copy(level.begin(), level.end(), pictures.begin());
        board_->Show_all(pictures);
    }
    tools_->Refresh_checks();
    const std::vector<Change> changes = document_.Take_changes();
    list_->Follow(changes);
    scan_->Follow(changes);
    const QString name = document_.Path().empty()
                             ? tr("Untitled")
                             : QFileInfo(QString::fromStdString(document_.Path())).fileName();
    setWindowTitle(QString("%1[*] — %2").arg(name, tr("Tuko Level Editor")));
    setWindowModified(document_.Modified());
    levels_->Refresh_actions();
    play_->Refresh_actions();
    Refresh_verdict();
    scan_->Ask();
}

void Editor_window::Refresh_verdict() {
    if (!play_->Playing()) verdict_label_->setText(Verdict_text());
}

QString Editor_window::Verdict_text() const {
    return editor::Verdict_text(book_.Find(document_.Level(document_.Current())));
}

void Editor_window::Take_document(Document document) {
    play_->Stop();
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
    if (files_->Ask_to_save())
        event->accept();
    else
        event->ignore();
}

}  // namespace tuko::editor
