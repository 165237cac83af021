#pragma once

// The board's region tools: Select Region (drag a rectangle; drag inside it
// to move what it holds), and Flood Fill (the floor joined to the square
// clicked takes the drawing tool's code); and the chosen rectangle copied,
// put down, filled, mirrored or moved by the keys. Each change is one edit.

#include <QAction>
#include <QObject>
#include <optional>

#include "editor/board_tools.h"
#include "editor/board_view.h"
#include "editor/region.h"
#include "editor/window_host.h"

namespace tuko::editor {

class Region_tools : public QObject {
    Q_OBJECT

  public:
    Region_tools(Window_host& host, Board_view& board, Board_tools& tools);

    QList<QAction*> Region_actions() const { return actions_; }
    const Region& Chosen() const { return region_; }
    // The rectangle's actions enabled while there is one; its outline shown.
    void Refresh_actions();

  private:
    void Make_actions();
    QAction* Region_action(const char* name, const QString& text, const char* keys,
                           Records (*change)(const Records&, const Region&));
    void Pressed(int square, Qt::MouseButton button);
    void Dragged(int square);
    void Released();
    void Change(const Records& level);
    void Move_by(int dx, int dy);
    void Copy();
    void Paste();

    Window_host& host_;
    Document& document_;
    Board_view& board_;
    Board_tools& tools_;
    QAction *select_tool_ = nullptr, *flood_tool_ = nullptr;
    QList<QAction*> actions_;  // those that need a rectangle
    QAction* paste_item_ = nullptr;
    Region region_{};
    std::optional<Piece> copied_;
    int anchor_ = -1;     // where the rectangle being drawn began
    int move_from_ = -1;  // where a move of the rectangle began
    int move_to_ = -1;    // the square under the mouse as it moves
};

}  // namespace tuko::editor
