#pragma once

// The editor's main window: menus and tool bar, the list of levels, the
// board, and the verdict of the current level in the status bar. Its parts
// (file actions, level list and its edits, board tools, play-test, verdict
// search) each act on their own; the window lays them out and brings them
// all up to date after every change. A test finds them as a user does, by
// what they show and by their object names ("levels", "board", "verdict",
// the actions' names).

#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "editor/board_tools.h"
#include "editor/board_view.h"
#include "editor/document.h"
#include "editor/file_actions.h"
#include "editor/find_actions.h"
#include "editor/level_actions.h"
#include "editor/level_list.h"
#include "editor/level_report.h"
#include "editor/region_tools.h"
#include "editor/searcher.h"
#include "editor/solution_view.h"
#include "editor/verdict.h"
#include "editor/verdict_scan.h"
#include "editor/window_host.h"

namespace tuko::editor {

class Editor_window : public QMainWindow, private Window_host {
    Q_OBJECT

  public:
    // `search` finds the verdicts: the solver, unless a test stands in for it.
    explicit Editor_window(Searcher::Search_function search = Search);
    ~Editor_window() override;

    // Opens a map file; on failure shows why and keeps the document it had.
    bool Open_file(const QString& path) { return files_->Open_file(path); }
    // A map file from the command line: opened when it exists, else a new
    // file of one empty level that Save writes under that name.
    void Start_with(const QString& path) { files_->Start_with(path); }

    const Document& Current_document() const { return document_; }
    const Verdict_book& Verdicts() const { return book_; }
    const Searcher& Search_thread() const { return scan_->Search_thread(); }
    // The text of the verdict of the current level.
    QString Verdict_text() const;
    bool Playing() const { return play_->Playing(); }

    static constexpr const std::int32_t (&Tool_codes)[6] = Board_tools::Tool_codes;

    // The window that has the file at `path` open, if any: a file is open in
    // one window at most, so that no window saves over another's work.
    static Editor_window* Showing(const QString& path, const Editor_window* besides = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Map files and text collections dropped on the window open: the first
    // in it, the others each in a window of its own.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Lay_out();
    void Make_menus();
    void Make_tool_bar();
    void Refresh_verdict();

    // Window_host
    QWidget* Window() override { return this; }
    Document& Doc() override { return document_; }
    Verdict_book& Book() override { return book_; }
    bool Editing() const override { return !play_->Playing(); }
    void Refresh() override;
    void Stop_play() override { play_->Stop(); }
    void Take_document(Document document) override;
    void Notice(const QString& text) override;
    QWidget* Window_of(const QString& path) override { return Showing(path, this); }

    Document document_;
    Verdict_book book_;
    Board_view* board_ = nullptr;
    QLabel* verdict_label_ = nullptr;
    // Gone before the document they work on.
    std::unique_ptr<Level_list> list_;
    std::unique_ptr<Verdict_scan> scan_;
    std::unique_ptr<File_actions> files_;
    std::unique_ptr<Level_actions> levels_;
    std::unique_ptr<Find_actions> find_;
    std::unique_ptr<Report_actions> reports_;
    std::unique_ptr<Board_tools> tools_;
    std::unique_ptr<Region_tools> regions_;
    std::unique_ptr<Solution_view> play_;
};

}  // namespace tuko::editor
