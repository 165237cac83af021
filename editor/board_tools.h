#pragma once

// Drawing on the board: the six tools (the mouse's left button draws the
// chosen one, the right floor), the level mirrored and shifted as a whole,
// and what the board tells of the level as it is drawn (dead squares, a box
// already lost).

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <cstdint>

#include "editor/board_view.h"
#include "editor/window_host.h"
#include "game/moves.h"

namespace tuko::editor {

class Board_tools : public QObject {
    Q_OBJECT

  public:
    Board_tools(Window_host& host, Board_view& board);

    // The codes the tools draw, in the order of the tool bar and of the keys 1 to 6.
    static constexpr std::int32_t Tool_codes[6] = {Floor, Wall, Box, Goal, Box_on_goal, Start};

    QList<QAction*> Tools() const { return tool_group_->actions(); }
    // Another tool of the board, one of the group: while it is chosen the
    // mouse draws nothing.
    void Add_tool(QAction* tool);
    // The code the chosen drawing tool draws (the last chosen one, while
    // another tool is in use).
    std::int32_t Drawing_code() const { return drawing_code_; }
    QAction* Dead_squares_item() const { return dead_item_; }
    // The warning of a box already lost, for the status bar.
    QLabel* Warning() const { return warning_label_; }
    // The dead squares on the board and the warning, at every edit.
    void Refresh_checks();

  private:
    void Make_tools();
    void Make_turn_actions();
    void Pressed(int square, Qt::MouseButton button);
    void Dragged(int square);
    void Released();
    bool Drawing() const;
    void Turn(Records (*turn)(const Records&));

    Window_host& host_;
    Document& document_;
    Board_view& board_;
    QActionGroup* tool_group_ = nullptr;
    QAction* dead_item_ = nullptr;  // dead squares shown
    QLabel* warning_label_ = nullptr;
    std::int32_t drawing_code_ = Wall;  // the chosen tool's
    std::int32_t stroke_code_ = Floor;  // what the stroke under way draws
};

}  // namespace tuko::editor
