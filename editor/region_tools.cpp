/*
 * Turns presses and drags on the board, and the region keys, into changes of the current level.
 * The mouse handlers pick the rectangle, and the actions read it when they are triggered, not when
 * they are made. A change is worked out as a whole new level by the functions of region.h and
 * handed to the document through Change. Whatever alters the rectangle or the copied piece calls
 * Refresh_actions after it, or the outline and the enabled actions would no longer match.
 */
#include "editor/region_tools.h"

#include <QPainter>

#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

// A dashed square for Select Region, a filled one with a drop for Flood Fill.
QIcon Drawn_icon(bool flood) {
    QPixmap icon(48, 48);
    // A new pixmap's pixels are undefined until filled, so this comes before any drawing.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    if (flood) {
        painter.setBrush(QColor(90, 130, 200));
        painter.setPen(Qt::NoPen);
        painter.drawRect(6, 24, 36, 18);
        painter.drawEllipse(QRectF(17, 6, 14, 14));
    } else {
        painter.setPen(QPen(Qt::black, 3, Qt::DashLine));
        painter.drawRect(8, 8, 32, 32);
    }
    return QIcon(icon);
}

}  // namespace

Region_tools::Region_tools(Window_host& host, Board_view& board, Board_tools& tools)
    : host_(host), document_(host.Doc()), board_(board), tools_(tools) {
    // The two tools do nothing when triggered: Pressed asks which of them is checked at the moment
    // of the click.
    select_tool_ = host_.Action("tool select", tr("Select Region"), QKeySequence("7"), [] {});
    select_tool_->setToolTip(tr("Select a rectangle; drag inside it to move it (key 7)"));
    select_tool_->setIcon(Drawn_icon(false));
    flood_tool_ = host_.Action("tool flood", tr("Flood Fill"), QKeySequence("8"), [] {});
    flood_tool_->setToolTip(tr("Fills the floor joined to a square with the drawing tool (key 8)"));
    flood_tool_->setIcon(Drawn_icon(true));
    tools_.Add_tool(select_tool_);
    tools_.Add_tool(flood_tool_);
    Make_actions();
    connect(&board, &Board_view::Pressed, this, [this](int square, Qt::MouseButton button) {
        toolkit::Guarded([&] { Pressed(square, button); });
    });
    connect(&board, &Board_view::Dragged, this,
            [this](int square) { toolkit::Guarded([&] { Dragged(square); }); });
    connect(&board, &Board_view::Released, this, [this] { toolkit::Guarded([&] { Released(); }); });
}

// `change` is a plain function, kept by value in the action. The level and the rectangle are read
// anew at each trigger, so one action serves whatever is chosen then.
QAction* Region_tools::Region_action(const char* name, const QString& text, const char* keys,
                                     Records (*change)(const Records&, const Region&)) {
    QAction* action = host_.Action(name, text, QKeySequence(keys), [this, change] {
        Change(change(document_.Level(document_.Current()), region_));
    });
    actions_.push_back(action);
    return action;
}

void Region_tools::Make_actions() {
    actions_.push_back(host_.Action("copy region", tr("&Copy Region"), QKeySequence("Ctrl+Alt+C"),
                                    [this] { Copy(); }));
    // Kept out of actions_, since it needs a copied piece and not a rectangle: Paste works with
    // nothing chosen.
    paste_item_ = host_.Action("paste region", tr("&Paste Region"), QKeySequence("Ctrl+Alt+V"),
                               [this] { Paste(); });
    actions_.push_back(
        host_.Action("fill region", tr("&Fill Region"), QKeySequence("Ctrl+Alt+F"), [this] {
            Change(
                Fill_region(document_.Level(document_.Current()), region_, tools_.Drawing_code()));
        }));
    Region_action("mirror region left right", tr("Mirror Region &Left to Right"), "Ctrl+Alt+H",
                  Mirror_region_left_right);
    Region_action("mirror region top bottom", tr("Mirror Region &Top to Bottom"), "Ctrl+Alt+J",
                  Mirror_region_top_bottom);
    const struct {
        const char* name;
        QString text;
        const char* keys;
        int dx, dy;
    } moves[] = {
        {"move region left", tr("Move Region Left"), "Alt+Left", -1, 0},
        {"move region right", tr("Move Region Right"), "Alt+Right", 1, 0},
        {"move region up", tr("Move Region Up"), "Alt+Up", 0, -1},
        {"move region down", tr("Move Region Down"), "Alt+Down", 0, 1},
    };
    // dx and dy are captured by value because `moves` is gone once this method returns, long
    // before a key is pressed.
    for (const auto& m : moves)
        actions_.push_back(host_.Action(m.name, m.text, QKeySequence(m.keys),
                                        [this, dx = m.dx, dy = m.dy] { Move_by(dx, dy); }));
    // Nothing chosen yet, nothing copied.
    for (QAction* action : actions_) action->setEnabled(false);
    paste_item_->setEnabled(false);
}

void Region_tools::Refresh_actions() {
    for (QAction* action : actions_) action->setEnabled(!region_.Empty());
    paste_item_->setEnabled(copied_.has_value());
    // Outside editing an empty region is shown in place of the chosen one; region_ itself stays,
    // and its outline returns with the next refresh while editing.
    board_.Show_region(host_.Editing() ? region_ : Region{});
}

void Region_tools::Change(const Records& level) {
    host_.Edit([&] { document_.Replace_level(level); });
}

// The level is changed first, while region_ still says where the squares are; only then does the
// rectangle follow them. Clipping can shrink it: columns 5..6 moved right by one become 6..7, of
// which only column 6 is on the board, so the width goes from 2 to 1. Moved off entirely, it is
// empty and its actions are disabled.
void Region_tools::Move_by(int dx, int dy) {
    Change(Move_region(document_.Level(document_.Current()), region_, dx, dy));
    region_ = Clipped({region_.x + dx, region_.y + dy, region_.width, region_.height});
    Refresh_actions();
}

void Region_tools::Copy() {
    // The piece holds its own codes, so later edits do not alter it; it lasts until the next Copy.
    copied_ = Copy_region(document_.Level(document_.Current()), region_);
    Refresh_actions();
    host_.Notice(tr("%1 x %2 squares copied; Paste Region puts them at the chosen rectangle.")
                     .arg(copied_->width)
                     .arg(copied_->height));
}

// At the rectangle's top-left corner, or the board's when none is chosen;
// what was put down is chosen then.
void Region_tools::Paste() {
    if (!copied_) return;
    const int x = region_.Empty() ? 0 : region_.x, y = region_.Empty() ? 0 : region_.y;
    Change(Paste_piece(document_.Level(document_.Current()), *copied_, x, y));
    // The size is the piece's, not that of the rectangle chosen before. A piece 3 wide put at
    // column 5 covers columns 5..7, and the rectangle keeps 5..6.
    region_ = Clipped({x, y, copied_->width, copied_->height});
    Refresh_actions();
}

void Region_tools::Pressed(int square, Qt::MouseButton button) {
    if (!host_.Editing() || button != Qt::LeftButton) return;
    // A fill is finished with the press: it sets neither anchor_ nor move_from_, so the drag and
    // release that follow do nothing.
    if (flood_tool_->isChecked()) {
        Change(Flood_fill(document_.Level(document_.Current()), square, tools_.Drawing_code()));
        return;
    }
    if (!select_tool_->isChecked()) return;
    if (!region_.Empty() && region_.Holds(square)) {
        // Both ends start at the same square, so a release without a drag counts as a move by
        // nothing.
        move_from_ = move_to_ = square;
        return;
    }
    // A press outside the rectangle drops it and begins a new one of a single square.
    anchor_ = square;
    region_ = Region_between(square, square);
    Refresh_actions();
}

void Region_tools::Dragged(int square) {
    // Only the square is noted while a move is dragged; the level and the outline change once, at
    // the release.
    if (move_from_ >= 0) {
        move_to_ = square;
        return;
    }
    if (anchor_ < 0) return;
    region_ = Region_between(anchor_, square);
    Refresh_actions();
}

void Region_tools::Released() {
    anchor_ = -1;
    if (move_from_ < 0) return;
    // Squares are numbered row by row, so the remainder is the column and the quotient the row.
    // With 7 columns, from square 9 (column 2, row 1) to 18 (column 4, row 2) gives dx 2 and dy 1.
    const int dx = move_to_ % Interior_columns - move_from_ % Interior_columns;
    const int dy = move_to_ / Interior_columns - move_from_ / Interior_columns;
    // Cleared before Move_by, so that an exception from the edit leaves no move under way.
    move_from_ = move_to_ = -1;
    if (dx != 0 || dy != 0) Move_by(dx, dy);
}

}  // namespace tuko::editor
