#include "editor/editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "editor/generate_dialog.h"
#include "editor/level_checks.h"
#include "editor/level_list_view.h"
#include "editor/level_transform.h"
#include "editor/messages.h"
#include "editor/verdict_text.h"
#include "game/level_loader.h"
#include "game/moves.h"
#include "game/text_format.h"
#include "solver/solver.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/keys.h"

namespace tuko::editor {

namespace {

constexpr double Search_seconds = 10;
constexpr std::size_t Search_memory = std::size_t{512} << 20;
constexpr int Recent_count = 8;
constexpr int Solution_step_ms = 250;
constexpr int Notice_ms = 8000;
// Levels looked at for a missing verdict in one turn of the event loop:
// well under a millisecond's work.
constexpr int Scan_slice = 2000;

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

    board_ = new Board_view;
    board_->setObjectName("board");
    Make_list();
    auto* splitter = new QSplitter;
    splitter->addWidget(level_list_);
    splitter->addWidget(board_);
    // A smaller window takes a third of what it loses from the list.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    setCentralWidget(splitter);
    // The warning and the verdict on the right, where the status bar's
    // notices never reach.
    warning_label_ = new QLabel;
    warning_label_->setObjectName("warning");
    warning_label_->setStyleSheet("color: #a00000");
    statusBar()->addPermanentWidget(warning_label_);
    verdict_label_ = new QLabel;
    verdict_label_->setObjectName("verdict");
    statusBar()->addPermanentWidget(verdict_label_);

    Make_actions();
    Make_menus();
    Make_tool_bar();

    connect(board_, &Board_view::Pressed, this, [this](int square, Qt::MouseButton button) {
        toolkit::Guarded([&] { Pressed(square, button); });
    });
    connect(board_, &Board_view::Dragged, this,
            [this](int square) { toolkit::Guarded([&] { Dragged(square); }); });
    connect(board_, &Board_view::Released, this, [this] { toolkit::Guarded([&] { Released(); }); });
    connect(board_, &Board_view::Key, this,
            [this](QKeyEvent* event) { toolkit::Guarded([&] { Key(event); }); });
    Make_timers();

    resize(1000, 640);
    Refresh();
    board_->setFocus();
}

Editor_window::~Editor_window() {
    searcher_.reset();  // no answer may arrive for a window that is going
}

void Editor_window::Make_timers() {
    solution_timer_ = new QTimer(this);
    solution_timer_->setObjectName("solution timer");
    solution_timer_->setInterval(Solution_step_ms);
    connect(solution_timer_, &QTimer::timeout, this,
            [this] { toolkit::Guarded([&] { Solution_step(); }); });
    scan_timer_ = new QTimer(this);
    scan_timer_->setSingleShot(true);
    connect(scan_timer_, &QTimer::timeout, this,
            [this] { toolkit::Guarded([&] { Ask_for_verdicts(); }); });
}

void Editor_window::Make_list() {
    model_ = new Level_list_model(document_, book_, board_->Tiles(), this);
    level_list_ = new Level_list_view;
    level_list_->setObjectName("levels");
    level_list_->setModel(model_);
    // Rows of one height: the view places 100,000 of them without asking each.
    level_list_->setUniformItemSizes(true);
    level_list_->setIconSize(QSize(Interior_columns, Interior_rows) *
                             Level_list_model::Thumbnail_square);
    level_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    level_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for a row's text, narrow enough to leave the board room
    // in a small window.
    level_list_->setMinimumWidth(200);
    level_list_->resize(330, level_list_->height());
    connect(
        level_list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& index) {
            toolkit::Guarded([&] {
                if (following_document_ || !index.isValid() || index.row() == document_.Current())
                    return;
                Stop_play();
                document_.Set_current(index.row());
                Refresh();
            });
        });
    // Rows scrolled into view may want a verdict before the others.
    connect(level_list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { toolkit::Guarded([&] { Ask_for_verdicts(); }); });
}

QAction* Editor_window::Action(const char* name, const QString& text, const QKeySequence& keys,
                               std::function<void()> handler) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!keys.isEmpty()) a->setShortcut(keys);
    // No exception may cross Qt's event loop: every handler runs guarded.
    connect(a, &QAction::triggered, this, [handler] { toolkit::Guarded(handler); });
    return a;
}

void Editor_window::Make_actions() {
    Action("new", tr("&New"), QKeySequence::New, [this] { New_file(); });
    Action("open", tr("&Open…"), QKeySequence::Open, [this] { Choose_file(); });
    Action("save", tr("&Save"), QKeySequence::Save, [this] { Save(); });
    Action("save as", tr("Save &As…"), QKeySequence("Ctrl+Shift+S"), [this] { Save_as(); });
    Action("quit", tr("&Quit"), QKeySequence("Ctrl+Q"), [this] { close(); });
    undo_item_ = Action("undo", tr("&Undo"), QKeySequence::Undo, [this] {
        Stop_play();
        document_.Undo();
        Refresh();
    });
    redo_item_ = Action("redo", tr("&Redo"), QKeySequence("Ctrl+Shift+Z"), [this] {
        Stop_play();
        document_.Redo();
        Refresh();
    });
    Action("copy", tr("&Copy Level"), QKeySequence::Copy, [this] { Copy(); });
    Action("paste", tr("&Paste Levels"), QKeySequence::Paste, [this] { Paste(); });
    Make_level_actions();
    Make_play_actions();
    Make_tools();
}

void Editor_window::Make_level_actions() {
    Action("add", tr("&Add Level"), QKeySequence("Ctrl+Shift+N"),
           [this] { Edit([this] { document_.Add_level(); }); });
    Action("duplicate", tr("D&uplicate Level"), QKeySequence("Ctrl+D"),
           [this] { Edit([this] { document_.Duplicate_level(); }); });
    Action("delete", tr("&Delete Level"), QKeySequence("Ctrl+Del"),
           [this] { Edit([this] { document_.Delete_level(); }); });
    up_item_ = Action("up", tr("Move &Up"), QKeySequence("Ctrl+Up"),
                      [this] { Edit([this] { document_.Move_level(-1); }); });
    down_item_ = Action("down", tr("Move Do&wn"), QKeySequence("Ctrl+Down"),
                        [this] { Edit([this] { document_.Move_level(+1); }); });
    Action("generate", tr("&Generate Level…"), QKeySequence("Ctrl+G"), [this] { Generate(); });

    Make_turn_actions();
}

void Editor_window::Make_play_actions() {
    play_item_ = Action("play", tr("&Play-Test"), QKeySequence("F5"), [this] {
        if (mode_ == Mode::Play)
            Stop_play();
        else
            Start_play(Mode::Play);
    });
    play_item_->setCheckable(true);
    restart_item_ = Action("restart", tr("&Restart"), QKeySequence("Ctrl+R"), [this] {
        if (mode_ != Mode::Edit) Start_play(mode_);
    });
    solution_item_ = Action("solution", tr("Show &Solution"), QKeySequence("F6"), [this] {
        if (mode_ == Mode::Solution)
            Stop_play();
        else
            Start_play(Mode::Solution);
    });
    solution_item_->setCheckable(true);
    step_item_ = Action("step", tr("S&tep"), QKeySequence("Space"), [this] {
        solution_timer_->stop();
        Solution_step();
    });
}

void Editor_window::Make_turn_actions() {
    Action("mirror left right", tr("&Mirror Left to Right"), QKeySequence("Ctrl+Shift+H"),
           [this] { Turn(Mirrored_left_right); });
    Action("mirror top bottom", tr("Mirror &Top to Bottom"), QKeySequence("Ctrl+Shift+V"),
           [this] { Turn(Mirrored_top_bottom); });
    const struct {
        const char* name;
        QString text;
        const char* keys;
        Records (*turn)(const Records&);
    } shifts[] = {
        {"shift left", tr("Shift &Left"), "Alt+Shift+Left",
         [](const Records& level) { return Shifted(level, -1, 0); }},
        {"shift right", tr("Shift &Right"), "Alt+Shift+Right",
         [](const Records& level) { return Shifted(level, 1, 0); }},
        {"shift up", tr("Shift U&p"), "Alt+Shift+Up",
         [](const Records& level) { return Shifted(level, 0, -1); }},
        {"shift down", tr("Shift D&own"), "Alt+Shift+Down",
         [](const Records& level) { return Shifted(level, 0, 1); }},
    };
    for (const auto& shift : shifts)
        Action(shift.name, shift.text, QKeySequence(shift.keys),
               [this, turn = shift.turn] { Turn(turn); });
    dead_item_ = Action("dead squares", tr("Show &Dead Squares"), QKeySequence("Ctrl+M"),
                        [this] { Refresh(); });
    dead_item_->setCheckable(true);
    dead_item_->setChecked(true);
    dead_item_->setToolTip(tr("Marks the squares from which no box can ever reach a goal"));
}

void Editor_window::Make_tools() {
    tool_group_ = new QActionGroup(this);
    const QString names[6] = {tr("Floor"), tr("Wall"),        tr("Box"),
                              tr("Goal"),  tr("Box on Goal"), tr("Start Square")};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "tool " + QByteArray::number(i + 1);
        tools_[i] = Action(name.constData(), names[i], QKeySequence(QString::number(i + 1)),
                           [this, i] { drawing_code_ = Tool_codes[i]; });
        tools_[i]->setCheckable(true);
        tools_[i]->setIcon(Tool_icon(board_->Tiles(), Tool_codes[i]));
        tools_[i]->setToolTip(tr("%1 (key %2)").arg(names[i]).arg(i + 1));
        tool_group_->addAction(tools_[i]);
    }
    tools_[1]->setChecked(true);
    drawing_code_ = Wall;
}

void Editor_window::Make_menus() {
    const auto item = [this](const char* name) { return findChild<QAction*>(name); };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(item("new"));
    file->addAction(item("open"));
    recent_menu_ = file->addMenu(tr("Open &Recent"));
    recent_menu_->setObjectName("recent");
    // Looked at again each time it opens: files deleted meanwhile are gone from it.
    connect(recent_menu_, &QMenu::aboutToShow, this,
            [this] { toolkit::Guarded([&] { Refresh_recent(); }); });
    file->addSeparator();
    file->addAction(item("save"));
    file->addAction(item("save as"));
    file->addSeparator();
    file->addAction(item("quit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(undo_item_);
    edit->addAction(redo_item_);
    edit->addSeparator();
    edit->addAction(item("copy"));
    edit->addAction(item("paste"));
    edit->addSeparator();
    edit->addActions(tool_group_->actions());

    QMenu* level = menuBar()->addMenu(tr("&Level"));
    for (const char* name : {"add", "duplicate", "delete", "up", "down"})
        level->addAction(item(name));
    level->addSeparator();
    for (const char* name : {"mirror left right", "mirror top bottom", "shift left", "shift right",
                             "shift up", "shift down"})
        level->addAction(item(name));
    level->addSeparator();
    level->addAction(dead_item_);
    level->addSeparator();
    level->addAction(item("generate"));

    QMenu* play = menuBar()->addMenu(tr("&Play"));
    for (QAction* a : {play_item_, restart_item_, solution_item_, step_item_}) play->addAction(a);
    Refresh_recent();
}

void Editor_window::Make_tool_bar() {
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName("tools");
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(32, 32));
    bar->addActions(tool_group_->actions());
    bar->addSeparator();
    bar->addAction(undo_item_);
    bar->addAction(redo_item_);
    bar->addSeparator();
    bar->addAction(play_item_);
    bar->addAction(solution_item_);
}

// ---- showing the document

void Editor_window::Refresh() {
    if (mode_ == Mode::Edit) {
        Board_view::Pictures pictures;
        const Records& level = document_.Level(document_.Current());
        std::copy(level.begin(), level.end(), pictures.begin());
        board_->Show_all(pictures);
    }
    Refresh_checks();
    {
        // The view moves its current row as rows come and go, and says so:
        // that is no choice of the user's.
        const QScopedValueRollback following(following_document_, true);
        const std::vector<Change> changes = document_.Take_changes();
        model_->Follow(changes);
        for (const Change& change : changes) scan_row_ = std::min(scan_row_, change.at);
        const QModelIndex current = model_->index(document_.Current());
        if (level_list_->currentIndex() != current)
            level_list_->selectionModel()->setCurrentIndex(current,
                                                           QItemSelectionModel::ClearAndSelect);
        level_list_->scrollTo(current);
    }
    const QString name =
        document_.Path().empty() ? tr("Untitled") : QFileInfo(Native(document_.Path())).fileName();
    setWindowTitle(QString("%1[*] — %2").arg(name, tr("Tuko Level Editor")));
    setWindowModified(document_.Modified());
    Refresh_actions();
    Ask_for_verdicts();
}

void Editor_window::Refresh_actions() {
    undo_item_->setEnabled(document_.Can_undo());
    redo_item_->setEnabled(document_.Can_redo());
    up_item_->setEnabled(document_.Current() > 0);
    down_item_->setEnabled(document_.Current() + 1 < document_.Level_count());
    play_item_->setChecked(mode_ == Mode::Play);
    solution_item_->setChecked(mode_ == Mode::Solution);
    restart_item_->setEnabled(mode_ != Mode::Edit);
    step_item_->setEnabled(mode_ == Mode::Solution);
}

// The dead squares on the board and a warning of a lost box, at every edit.
void Editor_window::Refresh_checks() {
    const Records& level = document_.Level(document_.Current());
    const bool editing = mode_ == Mode::Edit;
    board_->Show_marks(editing && dead_item_->isChecked() ? Dead_squares_of(level)
                                                          : Square_marks{});
    const std::optional<int> lost = editing ? Lost_box(level) : std::nullopt;
    warning_label_->setText(lost ? tr("The box at column %1, row %2 can never reach a goal.")
                                       .arg(Square_of_record(*lost).x)
                                       .arg(Square_of_record(*lost).y)
                                 : QString());
    warning_label_->setVisible(lost.has_value());
}

QString Editor_window::Verdict_text() const {
    return editor::Verdict_text(book_.Find(document_.Level(document_.Current())));
}

std::pair<int, int> Editor_window::Rows_in_view() const {
    const QRect area = level_list_->viewport()->rect();
    const QModelIndex top = level_list_->indexAt(QPoint(area.center().x(), area.top()));
    const QModelIndex bottom = level_list_->indexAt(QPoint(area.center().x(), area.bottom()));
    const int first = top.isValid() ? top.row() : 0;
    // Below the last row the view is empty: the rows end there. A view has
    // room for a few dozen rows at most, whatever happens to the layout.
    constexpr int Most_rows_in_view = 200;
    const int last = bottom.isValid() ? bottom.row() : model_->rowCount() - 1;
    return {first, std::min(last, first + Most_rows_in_view)};
}

// The current level first, then the rows in view, then the others in order,
// a slice at a time so that the window keeps answering.
std::optional<Records> Editor_window::Next_to_search() {
    const auto unknown = [this](int row) { return !book_.Find(document_.Level(row)); };
    if (unknown(document_.Current())) return document_.Level(document_.Current());
    const auto [first, last] = Rows_in_view();
    for (int row = first; row <= last && row < document_.Level_count(); ++row)
        if (unknown(row)) return document_.Level(row);
    const int end = std::min(scan_row_ + Scan_slice, document_.Level_count());
    for (; scan_row_ < end; ++scan_row_)
        if (unknown(scan_row_)) return document_.Level(scan_row_);
    if (scan_row_ < document_.Level_count()) scan_timer_->start(0);
    return std::nullopt;
}

void Editor_window::Ask_for_verdicts() {
    if (mode_ == Mode::Edit) verdict_label_->setText(Verdict_text());
    const std::optional<Records> wanted = Next_to_search();
    if (wanted == searching_) return;
    if (!wanted && scan_timer_->isActive()) return;  // the look goes on; let the search run
    searching_ = wanted;
    if (wanted)
        searcher_->Start(*wanted);
    else
        searcher_->Cancel();
}

void Editor_window::Verdict_found(const Records& level, const Verdict& verdict) {
    book_.Record(level, verdict);
    if (searching_ == level) searching_.reset();
    const auto [first, last] = Rows_in_view();
    model_->Verdict_found(level, first, last);
    Ask_for_verdicts();
}

void Editor_window::Notice(const QString& text) {
    statusBar()->showMessage(text, Notice_ms);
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

void Editor_window::Take_document(Document document) {
    Stop_play();
    document_ = std::move(document);
    document_.Take_changes();
    scan_row_ = 0;
    model_->Reset();
    Refresh();
}

void Editor_window::New_file() {
    if (!Ask_to_save()) return;
    Take_document(Document());
}

bool Editor_window::Open_file(const QString& path) {
    try {
        Take_document(Document::Open(path.toStdString()));
    } catch (const Document_error& e) {
        QMessageBox::critical(this, tr("Cannot Open"), Open_error_text(path, e));
        return false;
    }
    Remember_recent(path);
    if (!document_.Trailing().empty())
        Notice(tr("The file ends with %n bytes that make no whole level; they are kept.", nullptr,
                  static_cast<int>(document_.Trailing().size())));
    return true;
}

void Editor_window::Start_with(const QString& path) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        Open_file(path);
        return;
    }
    Document fresh;
    fresh.Set_path(path.toStdString());
    Take_document(std::move(fresh));
}

QString Editor_window::Folder_for_dialogs() const {
    if (document_.Path().empty()) return {};
    return QFileInfo(Native(document_.Path())).absolutePath();
}

void Editor_window::Choose_file() {
    if (!Ask_to_save()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open Map File"), Folder_for_dialogs(), tr("Map files (*.mp);;All files (*)"));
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
        QMessageBox::critical(this, tr("Cannot Save"), Save_error_text(path, e));
        return false;
    }
    Remember_recent(path);
    Refresh();
    Warn_of_unsolvable();
    return true;
}

void Editor_window::Warn_of_unsolvable() {
    QStringList unsolvable;
    for (int i = 0; i < document_.Level_count(); ++i) {
        const auto verdict = book_.Find(document_.Level(i));
        if (verdict && (verdict->kind == Verdict_kind::No_solution ||
                        verdict->kind == Verdict_kind::No_start ||
                        verdict->kind == Verdict_kind::Too_few_boxes))
            unsolvable << QString::number(i + 1);
    }
    if (!unsolvable.isEmpty())
        Show_list(this, QMessageBox::Warning, tr("Saved"),
                  tr("The file is saved, but %n levels cannot be solved:", nullptr,
                     static_cast<int>(unsolvable.size())),
                  unsolvable, ", ");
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
    recent_menu_->clear();
    // A file that is gone is no longer offered.
    QSettings settings;
    QStringList recent = settings.value("recent").toStringList();
    const auto gone = std::remove_if(recent.begin(), recent.end(),
                                     [](const QString& path) { return !QFileInfo::exists(path); });
    if (gone != recent.end()) {
        recent.erase(gone, recent.end());
        settings.setValue("recent", recent);
    }
    for (const QString& path : recent)
        connect(recent_menu_->addAction(path), &QAction::triggered, this, [this, path] {
            toolkit::Guarded([&] {
                if (Ask_to_save()) Open_file(path);
            });
        });
    recent_menu_->setEnabled(!recent.isEmpty());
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

void Editor_window::Turn(Records (*turn)(const Records&)) {
    Edit([&] { document_.Replace_level(turn(document_.Level(document_.Current()))); });
}

void Editor_window::Copy() {
    const Records& level = document_.Level(document_.Current());
    QGuiApplication::clipboard()->setText(QString::fromStdString(Level_text(level)));
    Notice(tr("Level %1 copied as text.").arg(document_.Current() + 1));
}

void Editor_window::Paste() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const Text_levels read = Read_text(text);
    if (read.levels.empty() && read.errors.empty()) {
        QMessageBox::warning(this, tr("Cannot Paste"), tr("The clipboard holds no level."));
        return;
    }
    if (!read.errors.empty()) {
        QStringList lines;
        for (const auto& error : read.errors)
            lines << tr("line %1: %2").arg(error.line).arg(Import_error_text(error.message));
        Show_list(this, QMessageBox::Warning, tr("Cannot Paste"),
                  tr("Nothing was pasted: %n errors in the text.", nullptr,
                     static_cast<int>(lines.size())),
                  lines, "\n");
        return;
    }
    std::vector<Records> levels;
    int titled = 0;
    for (const Text_level& level : read.levels) {
        levels.push_back(level.records);
        titled += !level.title.empty() || !level.notes.empty();
    }
    Edit([&] { document_.Insert_levels(levels); });
    if (titled > 0)
        Notice(
            tr("%n levels came with a title or notes; a map file holds none, so they are "
               "not kept.",
               nullptr, titled));
}
void Editor_window::Generate() {
    auto settings = Ask_generate_settings(this, generate_settings_);
    if (!settings) return;
    generate_settings_ = *settings;
    if (settings->from_current_level) {
        settings->options.from = solver::Level_of_records(document_.Level(document_.Current()));
        if (!settings->options.from) {
            QMessageBox::information(this, tr("Generate Level"),
                                     tr("The current level has no start square; give it one "
                                        "to start the new levels from it."));
            return;
        }
    }
    const Generate_run run = Run_generator(this, *settings, Search_memory);
    if (run.cancelled) {
        Notice(tr("Generating was cancelled after %n rooms.", nullptr, run.attempts));
        return;
    }
    if (!run.error.empty()) {
        QMessageBox::critical(this, tr("Generate Level"), QString::fromStdString(run.error));
        return;
    }
    if (!run.level) {
        QMessageBox::information(
            this, tr("Generate Level"),
            tr("No level of at least %n pushes was found in the rooms tried; try another seed, "
               "more rooms or more climb steps.",
               nullptr, settings->options.min_pushes));
        return;
    }
    book_.Record(run.level->level, Verdict_of(run.level->solution));
    Edit([&] { document_.Insert_levels({run.level->level}); });
}

// ---- play-test

void Editor_window::Start_play(Mode mode) {
    const Records& level = document_.Level(document_.Current());
    if (mode == Mode::Solution && !Solution_to_show()) {
        Refresh();
        return;
    }
    const auto quick = Verdict_without_search(level);
    if (quick && quick->kind == Verdict_kind::No_start) {
        Notice(tr("The level has no start square to play from."));
        Refresh();
        return;
    }
    mode_ = mode;
    moves_ = 0;
    completed_ = false;
    Load_level(game_, level);  // shows the 42 squares through Show, as the game lays them
    game_.Playing = true;
    if (mode == Mode::Solution)
        solution_timer_->start();
    else
        solution_timer_->stop();
    verdict_label_->setText(mode == Mode::Play
                                ? tr("playing: arrow keys move, Ctrl+R restarts, Esc ends")
                                : tr("showing the solution: Space steps, Esc ends"));
    board_->setFocus();
    Refresh();
}

// Whether the current level has a solution to show; if not, says why.
bool Editor_window::Solution_to_show() {
    const auto verdict = book_.Find(document_.Level(document_.Current()));
    if (verdict && verdict->kind == Verdict_kind::Solvable) {
        solution_ = verdict->lurd;
        solution_step_ = 0;
        return true;
    }
    if (!verdict || verdict->kind == Verdict_kind::Searching)
        Notice(tr("The search for a solution is still running."));
    else if (verdict->kind == Verdict_kind::Gave_up)
        Notice(tr("The search gave up (%1): there is no solution to show.")
                   .arg(editor::Verdict_text(verdict)));
    else
        Notice(tr("The level cannot be solved (%1): there is no solution to show.")
                   .arg(editor::Verdict_text(verdict)));
    return false;
}

void Editor_window::Stop_play() {
    if (mode_ == Mode::Edit) return;
    mode_ = Mode::Edit;
    solution_timer_->stop();
    Refresh();
}

void Editor_window::Show(std::int32_t x, std::int32_t y, std::int32_t n) {
    board_->Show(x, y, n);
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
        verdict_label_->setText(tr("completed in %n moves", nullptr, moves_));
    }
}

void Editor_window::Solution_step() {
    if (mode_ != Mode::Solution || completed_) return;
    if (solution_step_ >= solution_.size()) {
        solution_timer_->stop();
        return;
    }
    const std::int32_t dir = Direction_of_letter(solution_[solution_step_++]);
    if (dir == 0) {  // no move: the solution ends here rather than moving some way
        solution_timer_->stop();
        return;
    }
    if (Make_move(game_, dir)) {
        completed_ = true;
        solution_timer_->stop();
        verdict_label_->setText(
            tr("completed in %n moves", nullptr, static_cast<int>(solution_step_)));
        return;
    }
    verdict_label_->setText(tr("move %1 of %2").arg(solution_step_).arg(solution_.size()));
}

}  // namespace tuko::editor
