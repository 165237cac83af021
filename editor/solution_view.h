#pragma once

// The current level played on the board: by the map maker's arrow keys (a
// play-test), or by the solution the search found, a move at a time.

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <string>

#include "editor/board_view.h"
#include "editor/window_host.h"
#include "game/game.h"
#include "game/null_sink.h"

namespace tuko::editor {

class Solution_view : public QObject, private Null_sink {
    Q_OBJECT

  public:
    // `status` shows how the play goes (moves, the keys that work).
    Solution_view(Window_host& host, Board_view& board, QLabel& status);

    bool Playing() const { return mode_ != Mode::Edit; }
    QAction* Play_item() const { return play_item_; }
    QAction* Restart_item() const { return restart_item_; }
    QAction* Solution_item() const { return solution_item_; }
    QAction* Step_item() const { return step_item_; }
    // Back to editing; the board shows the level as it is.
    void Stop();
    // The play's actions checked and enabled as the play goes.
    void Refresh_actions();

  private:
    enum class Mode { Edit, Play, Solution };

    void Make_actions();
    void Start(Mode mode);
    bool Solution_to_show();
    void Key(QKeyEvent* event);
    void Solution_step();

    // What the game's rules ask of a window while a level is played: the
    // squares only; a play-test has no title, victory screen or messages.
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override;

    Window_host& host_;
    Board_view& board_;
    QLabel& status_;
    QAction *play_item_ = nullptr, *restart_item_ = nullptr, *solution_item_ = nullptr,
            *step_item_ = nullptr;
    QTimer* solution_timer_ = nullptr;
    Mode mode_ = Mode::Edit;
    Game game_{*this};
    int moves_ = 0;
    bool completed_ = false;
    std::string solution_;
    std::size_t solution_step_ = 0;
};

}  // namespace tuko::editor
