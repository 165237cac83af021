/*
 * Makes the actions for drawing, mirroring and shifting, and turns the board's mouse signals into
 * edits of the document. A press opens a stroke in the document and draws its first square, each
 * drag draws another, and the release closes the stroke, so that undo takes it back whole. The
 * actions that turn the level replace it in one step through the host's Edit. Refresh_checks goes
 * the other way: it reads the current level and gives the dead squares to the board and a lost box
 * to the warning label.
 */
#include "editor/board_tools.h"

#include <QPainter>

#include "editor/level_checks.h"
#include "editor/level_transform.h"
#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

// The tool's picture on the board; a box on a goal looks like a box there, so
// its tool shows the goal beside it.
QIcon Tool_icon(const Tile_pictures& tiles, std::int32_t code) {
    constexpr int size = 48;
    QPixmap icon = tiles.Picture(code, size);
    if (code == Box_on_goal) {
        QPainter painter(&icon);
        // With a size of 48 the goal is 24 pixels wide and starts at (24, 24): it covers the lower
        // right quarter and leaves the rest of the box in sight.
        painter.drawPixmap(size / 2, size / 2, tiles.Picture(Goal, size / 2));
    }
    return QIcon(icon);
}

}  // namespace

Board_tools::Board_tools(Window_host& host, Board_view& board)
    : host_(host), document_(host.Doc()), board_(board) {
    // Beside the verdict on the right, where the status bar's notices never reach.
    warning_label_ = new QLabel;
    // Made without a parent, so the label belongs to the widget it is later put into.
    warning_label_->setObjectName("warning");
    warning_label_->setStyleSheet("color: #a00000");
    Make_tools();
    Make_turn_actions();
    // With this as the context object, Qt drops the connections when the tools are destroyed, so
    // the captured pointer is not used after that.
    connect(&board, &Board_view::Pressed, this, [this](int square, Qt::MouseButton button) {
        toolkit::Guarded([&] { Pressed(square, button); });
    });
    connect(&board, &Board_view::Dragged, this,
            [this](int square) { toolkit::Guarded([&] { Dragged(square); }); });
    connect(&board, &Board_view::Released, this, [this] { toolkit::Guarded([&] { Released(); }); });
}

// Entry i of the names, entry i of Tool_codes and the key i + 1 belong together: i = 4 is Box on
// Goal, drawn with key 5. A new tool needs its place in both lists.
void Board_tools::Make_tools() {
    tool_group_ = new QActionGroup(this);
    const QString names[6] = {tr("Floor"), tr("Wall"),        tr("Box"),
                              tr("Goal"),  tr("Box on Goal"), tr("Start Square")};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "tool " + QByteArray::number(i + 1);
        QAction* tool =
            host_.Action(name.constData(), names[i], QKeySequence(QString::number(i + 1)),
                         [this, i] { drawing_code_ = Tool_codes[i]; });
        tool->setCheckable(true);
        tool->setIcon(Tool_icon(board_.Tiles(), Tool_codes[i]));
        tool->setToolTip(tr("%1 (key %2)").arg(names[i]).arg(i + 1));
        tool_group_->addAction(tool);
    }
    // Index 1 is Wall in Tool_codes; the code is set beside the check mark so that the two agree
    // from the start.
    tool_group_->actions()[1]->setChecked(true);
    drawing_code_ = Wall;
}

void Board_tools::Make_turn_actions() {
    host_.Action("mirror left right", tr("&Mirror Left to Right"), QKeySequence("Ctrl+Shift+H"),
                 [this] { Turn(Mirrored_left_right); });
    host_.Action("mirror top bottom", tr("Mirror &Top to Bottom"), QKeySequence("Ctrl+Shift+V"),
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
    // The function pointer is copied into the lambda because the table is local and gone by the
    // time the action is used.
    for (const auto& shift : shifts)
        host_.Action(shift.name, shift.text, QKeySequence(shift.keys),
                     [this, turn = shift.turn] { Turn(turn); });
    dead_item_ = host_.Action("dead squares", tr("Show &Dead Squares"), QKeySequence("Ctrl+M"),
                              [this] { host_.Refresh(); });
    dead_item_->setCheckable(true);
    dead_item_->setChecked(true);
    dead_item_->setToolTip(tr("Marks the squares from which no box can ever reach a goal"));
}

// Added behind the drawing tools, which the constructor has already put in the group; Drawing
// relies on that order.
void Board_tools::Add_tool(QAction* tool) {
    tool->setCheckable(true);
    tool_group_->addAction(tool);
}

// True for indices 0 to 5 of the group. No checked action gives -1, and the first tool from
// Add_tool has index 6; both mean that the mouse draws nothing.
bool Board_tools::Drawing() const {
    const auto tools = tool_group_->actions();
    const auto chosen = tools.indexOf(tool_group_->checkedAction());
    return chosen >= 0 && chosen < static_cast<int>(std::size(Tool_codes));
}

void Board_tools::Pressed(int square, Qt::MouseButton button) {
    if (!host_.Editing() || !Drawing()) return;
    // Opened before the first Draw, which would otherwise become an undo step of its own.
    document_.Begin_stroke();
    // The right button draws floor, whatever the tool.
    stroke_code_ = button == Qt::RightButton ? Floor : drawing_code_;
    document_.Draw(square, stroke_code_);
    host_.Refresh();
}

void Board_tools::Dragged(int square) {
    if (!host_.Editing() || !Drawing()) return;
    // The code was fixed at the press, so a drag goes on with what it began with.
    document_.Draw(square, stroke_code_);
    host_.Refresh();
}

// Asks neither for editing nor for a drawing tool: a stroke begun before either changed must still
// be closed, and End_stroke does nothing when none is open.
void Board_tools::Released() {
    document_.End_stroke();
    host_.Refresh();
}

// A turn that leaves the level as it was adds no undo step, since the document compares the two.
void Board_tools::Turn(Records (*turn)(const Records&)) {
    host_.Edit([&] { document_.Replace_level(turn(document_.Level(document_.Current()))); });
}

void Board_tools::Refresh_checks() {
    const Records& level = document_.Level(document_.Current());
    const bool editing = host_.Editing();
    // Outside editing, or with the item unchecked, an empty set of marks is sent, which wipes the
    // ones shown before.
    board_.Show_marks(editing && dead_item_->isChecked() ? Dead_squares_of(level) : Square_marks{});
    const std::optional<int> lost = editing ? Lost_box(level) : std::nullopt;
    warning_label_->setText(lost ? tr("The box at column %1, row %2 can never reach a goal.")
                                       .arg(Square_of_record(*lost).x)
                                       .arg(Square_of_record(*lost).y)
                                 : QString());
    warning_label_->setVisible(lost.has_value());
}

}  // namespace tuko::editor
