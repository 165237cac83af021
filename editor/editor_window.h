#pragma once

// The editor's main window: menus and tool bar, the list of levels, the
// board, and the verdict of the current level in the status bar. Its parts
// are its own; a test finds them as a user does, by what they show and by
// their object names ("levels", "board", "verdict", the actions' names).

#include <QActionGroup>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <optional>

#include "editor/board_view.h"
#include "editor/document.h"
#include "editor/generate_dialog.h"
#include "editor/level_list_model.h"
#include "editor/searcher.h"
#include "editor/verdict.h"
#include "game/game.h"
#include "game/null_sink.h"

namespace tuko::editor {

class Editor_window : public QMainWindow, private Null_sink {
    Q_OBJECT

  public:
    // `search` finds the verdicts: the solver, unless a test stands in for it.
    explicit Editor_window(Searcher::Search_function search = Search);
    ~Editor_window() override;

    // Opens a map file; on failure shows why and keeps the document it had.
    bool Open_file(const QString& path);
    // A map file from the command line: opened when it exists, else a new
    // file of one empty level that Save writes under that name.
    void Start_with(const QString& path);

    const Document& Current_document() const { return document_; }
    const Verdict_book& Verdicts() const { return book_; }
    const Searcher& Search_thread() const { return *searcher_; }
    // The text of the verdict of the current level.
    QString Verdict_text() const;
    bool Playing() const { return mode_ != Mode::Edit; }

    // The codes the tools draw, in the order of the tool bar and of the keys 1 to 6.
    static constexpr std::int32_t Tool_codes[6] = {Floor, Wall, Box, Goal, Box_on_goal, Start};

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Mode { Edit, Play, Solution };

    QAction* Action(const char* name, const QString& text, const QKeySequence& keys,
                    std::function<void()> handler);
    void Make_actions();
    void Make_level_actions();
    void Make_turn_actions();
    void Make_play_actions();
    void Make_tools();
    void Make_menus();
    void Make_tool_bar();
    void Make_list();
    void Make_timers();

    // After every change of the document: board, list, title, actions, verdict.
    void Refresh();
    void Refresh_actions();
    void Refresh_checks();
    void Ask_for_verdicts();
    std::optional<Records> Next_to_search();
    std::pair<int, int> Rows_in_view() const;
    void Verdict_found(const Records& level, const Verdict& verdict);
    void Notice(const QString& text);

    // The file menu.
    bool Ask_to_save();  // false: the user cancelled
    void New_file();
    void Choose_file();
    void Take_document(Document document);
    bool Save();
    bool Save_as();
    bool May_replace(const QString& path);  // asks when the file exists
    bool Save_to(const QString& path);
    void Warn_of_unsolvable();
    QString Folder_for_dialogs() const;
    void Remember_recent(const QString& path);
    void Refresh_recent();

    // Editing.
    void Edit(const std::function<void()>& edit);
    void Pressed(int square, Qt::MouseButton button);
    void Dragged(int square);
    void Released();
    void Copy();
    void Paste();
    void Generate();
    void Turn(Records (*turn)(const Records&));

    // Play-test.
    void Start_play(Mode mode);
    bool Solution_to_show();
    void Stop_play();
    void Key(QKeyEvent* event);
    void Solution_step();

    // What the game's rules ask of a window while a level is played: the
    // squares only; a play-test has no title, victory screen or messages.
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override;

    QAction *undo_item_ = nullptr, *redo_item_ = nullptr, *up_item_ = nullptr,
            *down_item_ = nullptr;
    QAction *play_item_ = nullptr, *restart_item_ = nullptr, *solution_item_ = nullptr,
            *step_item_ = nullptr;
    QAction* tools_[6] = {};
    QActionGroup* tool_group_ = nullptr;
    QMenu* recent_menu_ = nullptr;
    QListView* level_list_ = nullptr;
    Board_view* board_ = nullptr;
    QLabel* verdict_label_ = nullptr;
    QLabel* warning_label_ = nullptr;  // a box already lost
    QAction* dead_item_ = nullptr;     // dead squares shown
    QTimer* solution_timer_ = nullptr;
    QTimer* scan_timer_ = nullptr;  // looks on for levels without a verdict

    Document document_;
    Verdict_book book_;
    Level_list_model* model_ = nullptr;
    std::unique_ptr<Searcher> searcher_;
    std::optional<Records> searching_;  // the level the search thread is working on
    int scan_row_ = 0;                  // the levels before it all have verdicts
    bool following_document_ = false;   // the list is being brought up to date
    std::int32_t drawing_code_ = Wall;  // the chosen tool's
    std::int32_t stroke_code_ = Floor;  // what the stroke under way draws

    Generate_settings generate_settings_ = Default_generate_settings();
    Mode mode_ = Mode::Edit;
    Game game_{*this};
    int moves_ = 0;
    bool completed_ = false;
    std::string solution_;
    std::size_t solution_step_ = 0;
};

}  // namespace tuko::editor
