#pragma once

// The editor's main window: menus and tool bar, the list of levels, the
// board, and the verdict of the current level in the status bar.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <optional>

#include "editor/board_view.h"
#include "editor/document.h"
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

    Document& Current_document() { return document_; }
    const Verdict_book& Verdicts() const { return book_; }
    Searcher& Search_thread() { return *searcher_; }
    // The text of the verdict of the current level in the status bar.
    QString Verdict_text() const;
    bool Playing() const { return mode_ != Mode::Edit; }

    // The codes the tools draw, in the order of the tool bar and of the keys 1 to 6.
    static constexpr std::int32_t Tool_codes[6] = {Floor, Wall, Box, Goal, Box_on_goal, Start};

    QAction *New_item, *Open_item, *Save_item, *Save_as_item, *Quit_item;
    QMenu* Recent_menu;
    QAction *Undo_item, *Redo_item, *Copy_item, *Paste_item;
    QAction *Add_item, *Duplicate_item, *Delete_item, *Up_item, *Down_item, *Generate_item;
    QAction *Play_item, *Restart_item, *Solution_item, *Step_item;
    QAction* Tools[6];
    QListWidget* Level_list;
    Board_view* Board;
    QLabel* Verdict_label;
    QTimer Solution_timer;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Mode { Edit, Play, Solution };

    void Make_actions();
    void Make_menus();

    // After every change of the document: board, list, title, actions, verdict.
    void Refresh();
    void Refresh_list();
    void Ask_for_verdicts();
    void Verdict_found(const Records& level, const Verdict& verdict);
    QString Text_of(const std::optional<Verdict>& verdict) const;

    // The file menu.
    bool Ask_to_save();  // false: the user cancelled
    void New_file();
    void Choose_file();
    bool Save();
    bool Save_as();
    bool May_replace(const QString& path);  // asks when the file exists
    bool Save_to(const QString& path);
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

    // Play-test.
    void Start_play(Mode mode);
    void Stop_play();
    void Key(QKeyEvent* event);
    void Solution_step();

    // What the game's rules ask of a window while a level is played: the
    // squares only; a play-test has no title, victory screen or messages.
    void Show(std::int32_t x, std::int32_t y, std::int32_t n) override;

    Document document_;
    Verdict_book book_;
    std::unique_ptr<Searcher> searcher_;
    std::optional<Records> searching_;   // the level the search thread is working on
    std::int32_t drawing_code_ = Floor;  // the chosen tool's
    std::int32_t stroke_code_ = Floor;   // what the stroke under way draws
    QActionGroup* tool_group_;

    Mode mode_ = Mode::Edit;
    Game game_{*this};
    int moves_ = 0;
    bool completed_ = false;
    std::string solution_;
    std::size_t solution_step_ = 0;
};

}  // namespace tuko::editor
