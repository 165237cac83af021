#include "editor/editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <atomic>
#include <thread>

#include "game/level_loader.h"
#include "game/moves.h"
#include "game/text_format.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/keys.h"

namespace tuko::editor {

namespace {

constexpr double Search_seconds = 10;
constexpr std::size_t Search_memory = std::size_t{512} << 20;
constexpr int Recent_count = 8;
constexpr int Solution_step_ms = 250;

QString Native(const std::string& path) {
    return QString::fromStdString(path);
}

// The tool's picture on the board; a box on a goal looks like a box there, so
// its tool shows the goal beside it.
QIcon Tool_icon(const Tile_pictures& tiles, std::int32_t code) {
    constexpr int size = 48;
    QPixmap icon = tiles.Picture(code, size);
    if (code == Box_on_goal) {
        QPainter painter(&icon);
        painter.drawPixmap(size / 2, size / 2, tiles.Picture(Goal, size / 2));
    }
    return QIcon(icon);
}

}  // namespace

Editor_window::Editor_window(Searcher::Search_function search) {
    searcher_ = std::make_unique<Searcher>(
        [this](const Records& level, const Verdict& verdict) {
            // From the search thread to the window's own.
            QMetaObject::invokeMethod(
                this,
                [this, level, verdict] {
                    toolkit::Guarded([&] { Verdict_found(level, verdict); });
                },
                Qt::QueuedConnection);
        },
        Search_seconds, Search_memory, std::move(search));

    Board = new Board_view;
    Level_list = new QListWidget;
    Level_list->setMinimumWidth(360);
    auto* splitter = new QSplitter;
    splitter->addWidget(Level_list);
    splitter->addWidget(Board);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    Verdict_label = new QLabel;
    statusBar()->addWidget(Verdict_label, 1);

    Make_actions();
    Make_menus();

    connect(Board, &Board_view::Pressed, this, [this](int square, Qt::MouseButton button) {
        toolkit::Guarded([&] { Pressed(square, button); });
    });
    connect(Board, &Board_view::Dragged, this,
            [this](int square) { toolkit::Guarded([&] { Dragged(square); }); });
    connect(Board, &Board_view::Released, this, [this] { toolkit::Guarded([&] { Released(); }); });
    connect(Board, &Board_view::Key, this,
            [this](QKeyEvent* event) { toolkit::Guarded([&] { Key(event); }); });
    connect(Level_list, &QListWidget::currentRowChanged, this, [this](int row) {
        toolkit::Guarded([&] {
            if (row < 0 || row == document_.Current()) return;
            Stop_play();
            document_.Set_current(row);
            Refresh();
        });
    });
    Solution_timer.setInterval(Solution_step_ms);
    connect(&Solution_timer, &QTimer::timeout, this,
            [this] { toolkit::Guarded([&] { Solution_step(); }); });

    resize(1000, 640);
    Refresh();
    Board->setFocus();
}

Editor_window::~Editor_window() {
    searcher_.reset();  // no answer may arrive for a window that is going
}

void Editor_window::Make_actions() {
    auto action = [this](const QString& text, QKeySequence keys, auto handler) {
        auto* a = new QAction(text, this);
        if (!keys.isEmpty()) a->setShortcut(keys);
        // No exception may cross Qt's event loop: every handler runs guarded.
        connect(a, &QAction::triggered, this, [handler] { toolkit::Guarded(handler); });
        return a;
    };
    New_item = action(tr("&New"), QKeySequence::New, [this] { New_file(); });
    Open_item = action(tr("&Open…"), QKeySequence::Open, [this] { Choose_file(); });
    Save_item = action(tr("&Save"), QKeySequence::Save, [this] { Save(); });
    Save_as_item = action(tr("Save &As…"), QKeySequence("Ctrl+Shift+S"), [this] { Save_as(); });
    Quit_item = action(tr("&Quit"), QKeySequence("Ctrl+Q"), [this] { close(); });

    Undo_item = action(tr("&Undo"), QKeySequence::Undo, [this] {
        Stop_play();
        document_.Undo();
        Refresh();
    });
    Redo_item = action(tr("&Redo"), QKeySequence("Ctrl+Shift+Z"), [this] {
        Stop_play();
        document_.Redo();
        Refresh();
    });
    Copy_item = action(tr("&Copy Level"), QKeySequence::Copy, [this] { Copy(); });
    Paste_item = action(tr("&Paste Levels"), QKeySequence::Paste, [this] { Paste(); });

    Add_item = action(tr("&Add Level"), QKeySequence("Ctrl+Shift+N"),
                      [this] { Edit([this] { document_.Add_level(); }); });
    Duplicate_item = action(tr("D&uplicate Level"), QKeySequence("Ctrl+D"),
                            [this] { Edit([this] { document_.Duplicate_level(); }); });
    Delete_item = action(tr("&Delete Level"), QKeySequence("Ctrl+Del"),
                         [this] { Edit([this] { document_.Delete_level(); }); });
    Up_item = action(tr("Move &Up"), QKeySequence("Ctrl+Up"),
                     [this] { Edit([this] { document_.Move_level(-1); }); });
    Down_item = action(tr("Move Do&wn"), QKeySequence("Ctrl+Down"),
                       [this] { Edit([this] { document_.Move_level(+1); }); });
    Generate_item = action(tr("&Generate Level…"), QKeySequence("Ctrl+G"), [this] { Generate(); });

    Play_item = action(tr("&Play-Test"), QKeySequence("F5"), [this] {
        if (mode_ == Mode::Play)
            Stop_play();
        else
            Start_play(Mode::Play);
    });
    Play_item->setCheckable(true);
    Restart_item = action(tr("&Restart"), QKeySequence("Ctrl+R"), [this] {
        if (mode_ != Mode::Edit) Start_play(mode_);
    });
    Solution_item = action(tr("Show &Solution"), QKeySequence("F6"), [this] {
        if (mode_ == Mode::Solution)
            Stop_play();
        else
            Start_play(Mode::Solution);
    });
    Solution_item->setCheckable(true);
    Step_item = action(tr("S&tep"), QKeySequence("Space"), [this] {
        Solution_timer.stop();
        Solution_step();
    });

    tool_group_ = new QActionGroup(this);
    const QString names[6] = {tr("Floor"), tr("Wall"),        tr("Box"),
                              tr("Goal"),  tr("Box on Goal"), tr("Start Square")};
    for (int i = 0; i < 6; ++i) {
        Tools[i] = action(names[i], QKeySequence(QString::number(i + 1)),
                          [this, i] { drawing_code_ = Tool_codes[i]; });
        Tools[i]->setCheckable(true);
        Tools[i]->setIcon(Tool_icon(Board->Tiles(), Tool_codes[i]));
        Tools[i]->setToolTip(tr("%1 (key %2)").arg(names[i]).arg(i + 1));
        tool_group_->addAction(Tools[i]);
    }
    Tools[1]->setChecked(true);
    drawing_code_ = Wall;
}

void Editor_window::Make_menus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(New_item);
    file->addAction(Open_item);
    Recent_menu = file->addMenu(tr("Open &Recent"));
    file->addSeparator();
    file->addAction(Save_item);
    file->addAction(Save_as_item);
    file->addSeparator();
    file->addAction(Quit_item);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(Undo_item);
    edit->addAction(Redo_item);
    edit->addSeparator();
    edit->addAction(Copy_item);
    edit->addAction(Paste_item);
    edit->addSeparator();
    edit->addActions(tool_group_->actions());

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    for (QAction* a : {Add_item, Duplicate_item, Delete_item, Up_item, Down_item})
        level->addAction(a);
    level->addSeparator();
    level->addAction(Generate_item);

    QMenu* play = menuBar()->addMenu(tr("&Play"));
    for (QAction* a : {Play_item, Restart_item, Solution_item, Step_item}) play->addAction(a);

    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("tools");
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    bar->addActions(tool_group_->actions());
    bar->addSeparator();
    bar->addAction(Undo_item);
    bar->addAction(Redo_item);
    bar->addSeparator();
    bar->addAction(Play_item);
    bar->addAction(Solution_item);
    Refresh_recent();
}

// ---- showing the document

void Editor_window::Refresh() {
    if (mode_ == Mode::Edit) {
        Board_view::Pictures pictures;
        const Records& level = document_.Level(document_.Current());
        std::copy(level.begin(), level.end(), pictures.begin());
        Board->Show_all(pictures);
    }
    Refresh_list();
    const QString name =
        document_.Path().empty() ? tr("Untitled") : QFileInfo(Native(document_.Path())).fileName();
    setWindowTitle(QString("%1[*] — %2").arg(name, tr("Tuko Level Editor")));
    setWindowModified(document_.Modified());
    Undo_item->setEnabled(document_.Can_undo());
    Redo_item->setEnabled(document_.Can_redo());
    Up_item->setEnabled(document_.Current() > 0);
    Down_item->setEnabled(document_.Current() + 1 < document_.Level_count());
    Play_item->setChecked(mode_ == Mode::Play);
    Solution_item->setChecked(mode_ == Mode::Solution);
    Restart_item->setEnabled(mode_ != Mode::Edit);
    Step_item->setEnabled(mode_ == Mode::Solution);
    Ask_for_verdicts();
}

QString Editor_window::Text_of(const std::optional<Verdict>& verdict) const {
    if (!verdict) return tr("searching…");
    switch (verdict->kind) {
        case Verdict_kind::Searching:
            return tr("searching…");
        case Verdict_kind::No_start:
            return tr("no start square");
        case Verdict_kind::Too_few_boxes:
            return tr("fewer boxes than goals");
        case Verdict_kind::Solvable:
            return tr("solvable: %1 pushes, %2 moves").arg(verdict->pushes).arg(verdict->moves);
        case Verdict_kind::No_solution:
            return tr("no solution");
        case Verdict_kind::Gave_up:
            return tr("gave up after %1 s").arg(std::lround(verdict->seconds));
    }
    return {};
}

QString Editor_window::Verdict_text() const {
    return Text_of(book_.Find(document_.Level(document_.Current())));
}

void Editor_window::Refresh_list() {
    const QSignalBlocker quiet(Level_list);
    while (Level_list->count() > document_.Level_count()) delete Level_list->takeItem(0);
    while (Level_list->count() < document_.Level_count()) Level_list->addItem(QString());
    for (int i = 0; i < document_.Level_count(); ++i) {
        const Records& level = document_.Level(i);
        Level_list->item(i)->setText(tr("%1.  boxes: %2 — %3")
                                         .arg(i + 1)
                                         .arg(Box_count(level))
                                         .arg(Text_of(book_.Find(level))));
    }
    Level_list->setCurrentRow(document_.Current());
}

void Editor_window::Ask_for_verdicts() {
    if (mode_ == Mode::Edit) Verdict_label->setText(Verdict_text());
    // The current level first, then the others that have none yet.
    std::optional<Records> wanted;
    const Records& current = document_.Level(document_.Current());
    if (!book_.Find(current)) wanted = current;
    for (int i = 0; !wanted && i < document_.Level_count(); ++i)
        if (!book_.Find(document_.Level(i))) wanted = document_.Level(i);
    if (wanted == searching_) return;
    searching_ = wanted;
    if (wanted)
        searcher_->Start(*wanted);
    else
        searcher_->Cancel();
}

void Editor_window::Verdict_found(const Records& level, const Verdict& verdict) {
    book_.Record(level, verdict);
    if (searching_ == level) searching_.reset();
    Refresh_list();
    Ask_for_verdicts();
}

// ---- files

bool Editor_window::Ask_to_save() {
    if (!document_.Modified()) return true;
    const auto answer = QMessageBox::question(
        this, tr("Unsaved Changes"), tr("The file has unsaved changes. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return Save();
    return answer == QMessageBox::Discard;
}

void Editor_window::New_file() {
    if (!Ask_to_save()) return;
    Stop_play();
    document_ = Document();
    Refresh();
}

bool Editor_window::Open_file(const QString& path) {
    try {
        Document opened = Document::Open(path.toStdString());
        Stop_play();
        document_ = std::move(opened);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Cannot Open"), QString::fromStdString(e.what()));
        return false;
    }
    Remember_recent(path);
    Refresh();
    if (!document_.Trailing().empty())
        statusBar()->showMessage(
            tr("The file ends with %1 bytes that make no whole level; they are kept.")
                .arg(document_.Trailing().size()),
            8000);
    return true;
}

void Editor_window::Start_with(const QString& path) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        Open_file(path);
        return;
    }
    document_ = Document();
    document_.Set_path(path.toStdString());
    Refresh();
}

void Editor_window::Choose_file() {
    if (!Ask_to_save()) return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Map File"), QString(),
                                                      tr("Map files (*.mp);;All files (*)"));
    if (!path.isEmpty()) Open_file(path);
}

bool Editor_window::Save() {
    if (document_.Path().empty()) return Save_as();
    return Save_to(Native(document_.Path()));
}

bool Editor_window::Save_as() {
    // The file dialog's own overwrite question is about the name as typed;
    // the suffix is added after it. So the editor asks itself, about the very
    // file it would replace, and otherwise offers the dialog again.
    QString path = Native(document_.Path());
    for (;;) {
        path = QFileDialog::getSaveFileName(this, tr("Save Map File"), path, tr("Map files (*.mp)"),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) return false;
        if (QFileInfo(path).suffix().isEmpty()) path += ".mp";
        if (May_replace(path)) return Save_to(path);
    }
}

bool Editor_window::May_replace(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) return true;
    const auto answer = QMessageBox::question(
        this, tr("Replace File?"), tr("%1 already exists. Replace it?").arg(file.fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

bool Editor_window::Save_to(const QString& path) {
    try {
        document_.Save_as(path.toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, tr("Cannot Save"), QString::fromStdString(e.what()));
        return false;
    }
    Remember_recent(path);
    Refresh();
    QStringList unsolvable;
    for (int i = 0; i < document_.Level_count(); ++i) {
        const auto verdict = book_.Find(document_.Level(i));
        if (verdict && (verdict->kind == Verdict_kind::No_solution ||
                        verdict->kind == Verdict_kind::No_start ||
                        verdict->kind == Verdict_kind::Too_few_boxes))
            unsolvable << QString::number(i + 1);
    }
    if (!unsolvable.isEmpty())
        QMessageBox::warning(this, tr("Saved"),
                             tr("The file is saved, but these levels cannot be solved: %1")
                                 .arg(unsolvable.join(", ")));
    return true;
}

void Editor_window::Remember_recent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value("recent").toStringList();
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > Recent_count) recent.removeLast();
    settings.setValue("recent", recent);
    Refresh_recent();
}

void Editor_window::Refresh_recent() {
    Recent_menu->clear();
    const QStringList recent = QSettings().value("recent").toStringList();
    for (const QString& path : recent)
        connect(Recent_menu->addAction(path), &QAction::triggered, this, [this, path] {
            if (Ask_to_save()) Open_file(path);
        });
    Recent_menu->setEnabled(!recent.isEmpty());
}

void Editor_window::closeEvent(QCloseEvent* event) {
    if (Ask_to_save())
        event->accept();
    else
        event->ignore();
}

// ---- editing

void Editor_window::Edit(const std::function<void()>& edit) {
    Stop_play();
    edit();
    Refresh();
}

void Editor_window::Pressed(int square, Qt::MouseButton button) {
    if (mode_ != Mode::Edit) return;
    document_.Begin_stroke();
    // The right button draws floor, whatever the tool.
    stroke_code_ = button == Qt::RightButton ? Floor : drawing_code_;
    document_.Draw(square, stroke_code_);
    Refresh();
}

void Editor_window::Dragged(int square) {
    if (mode_ != Mode::Edit) return;
    document_.Draw(square, stroke_code_);
    Refresh();
}

void Editor_window::Released() {
    document_.End_stroke();
    Refresh();
}

void Editor_window::Copy() {
    const Records& level = document_.Level(document_.Current());
    QGuiApplication::clipboard()->setText(QString::fromStdString(Level_text(level)));
    statusBar()->showMessage(tr("Level %1 copied as text.").arg(document_.Current() + 1), 4000);
}

void Editor_window::Paste() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const Text_import read = Import_text(text);
    if (read.levels.empty() && read.errors.empty()) {
        QMessageBox::warning(this, tr("Cannot Paste"), tr("The clipboard holds no level."));
        return;
    }
    if (!read.errors.empty()) {
        QStringList lines;
        for (const auto& error : read.errors)
            lines << tr("line %1: %2").arg(error.line).arg(QString::fromStdString(error.message));
        QMessageBox::warning(this, tr("Cannot Paste"),
                             tr("Nothing was pasted:\n%1").arg(lines.join("\n")));
        return;
    }
    Edit([&] { document_.Insert_levels(read.levels); });
}

void Editor_window::Generate() {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Generate Level"));
    auto* boxes = new QSpinBox;
    boxes->setObjectName("boxes");
    boxes->setRange(1, 6);
    boxes->setValue(3);
    auto* seed = new QSpinBox;
    seed->setObjectName("seed");
    seed->setRange(1, 999999);
    seed->setValue(1);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&Boxes:"), boxes);
    form->addRow(tr("&Seed:"), seed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return;

    // The generator runs on a thread of its own; the window waits in a nested
    // loop, answering, and Cancel stops the generator through its limits.
    const int box_count = boxes->value();  // read here: widgets belong to this thread
    const auto seed_value = static_cast<std::uint32_t>(seed->value());
    std::atomic<bool> cancel{false};
    std::optional<Generated_level> made;
    std::string error;
    QProgressDialog progress(tr("Generating a level…"), tr("Cancel"), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QEventLoop wait;
    connect(&progress, &QProgressDialog::canceled, &wait, [&cancel] { cancel = true; });
    std::thread worker([&] {
        try {
            made = Generate_level(box_count, seed_value,
                                  solver::Limits{Search_seconds, Search_memory, &cancel});
        } catch (const std::exception& e) {
            error = e.what();
        }
        QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
    });
    wait.exec();
    worker.join();
    progress.reset();
    if (cancel) return;
    if (!error.empty()) {
        QMessageBox::critical(this, tr("Generate Level"), QString::fromStdString(error));
        return;
    }
    if (!made) {
        QMessageBox::information(this, tr("Generate Level"),
                                 tr("No level was found with these settings; try another seed."));
        return;
    }
    book_.Record(made->level, Verdict_of(made->solution));
    Edit([&] { document_.Insert_levels({made->level}); });
}

// ---- play-test

void Editor_window::Start_play(Mode mode) {
    const Records& level = document_.Level(document_.Current());
    if (mode == Mode::Solution) {
        const auto verdict = book_.Find(level);
        if (!verdict || verdict->kind != Verdict_kind::Solvable) {
            statusBar()->showMessage(tr("There is no solution to show yet."), 4000);
            Refresh();
            return;
        }
        solution_ = verdict->lurd;
        solution_step_ = 0;
    }
    const auto quick = Verdict_without_search(level);
    if (quick && quick->kind == Verdict_kind::No_start) {
        statusBar()->showMessage(tr("The level has no start square to play from."), 4000);
        Refresh();
        return;
    }
    mode_ = mode;
    moves_ = 0;
    completed_ = false;
    Load_level(game_, level);  // shows the 42 squares through Show, as the game lays them
    game_.Playing = true;
    if (mode == Mode::Solution)
        Solution_timer.start();
    else
        Solution_timer.stop();
    Verdict_label->setText(mode == Mode::Play
                               ? tr("playing: arrow keys move, Ctrl+R restarts, Esc ends")
                               : tr("showing the solution: Space steps, Esc ends"));
    Board->setFocus();
    Refresh();
}

void Editor_window::Stop_play() {
    if (mode_ == Mode::Edit) return;
    mode_ = Mode::Edit;
    Solution_timer.stop();
    Refresh();
}

void Editor_window::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    Board->Show(x, y, n);
}

void Editor_window::Key(QKeyEvent* event) {
    if (mode_ == Mode::Edit) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Stop_play();
        return;
    }
    const std::int32_t dir = Direction_of_key(toolkit::Virtual_key(*event));
    if (mode_ != Mode::Play || dir == 0 || completed_) {
        event->ignore();
        return;
    }
    // A blocked move is no move: only a step or a push counts.
    const std::int32_t x = game_.Player_x, y = game_.Player_y;
    const bool completed = Make_move(game_, dir);
    if (game_.Player_x != x || game_.Player_y != y) ++moves_;
    if (completed) {
        completed_ = true;
        Verdict_label->setText(tr("completed in %1 moves").arg(moves_));
    }
}

void Editor_window::Solution_step() {
    if (mode_ != Mode::Solution || completed_) return;
    if (solution_step_ >= solution_.size()) {
        Solution_timer.stop();
        return;
    }
    const std::int32_t dir = Direction_of_letter(solution_[solution_step_++]);
    if (dir == 0) {  // no move: the solution ends here rather than moving some way
        Solution_timer.stop();
        return;
    }
    if (Make_move(game_, dir)) {
        completed_ = true;
        Solution_timer.stop();
        Verdict_label->setText(tr("completed in %1 moves").arg(solution_step_));
        return;
    }
    Verdict_label->setText(tr("move %1 of %2").arg(solution_step_).arg(solution_.size()));
}

}  // namespace tuko::editor
