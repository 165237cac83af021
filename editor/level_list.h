#pragma once

// The list of levels beside the board: it follows the document row by row,
// and the row the user chooses becomes the current level. Several rows can
// be chosen at once (Shift and Ctrl with the mouse or the keys) and dragged
// elsewhere in the list together.

#include <QListView>
#include <QObject>
#include <utility>
#include <vector>

#include "editor/level_list_model.h"
#include "editor/tile_pictures.h"
#include "editor/window_host.h"

namespace tuko::editor {

class Level_list : public QObject {
    Q_OBJECT

  public:
    Level_list(Window_host& host, const Tile_pictures& tiles);

    QListView* View() const { return view_; }
    // The document changed as `changes` say; its current level is shown.
    void Follow(const std::vector<Change>& changes);
    // A new document: every row anew.
    void Reset();
    // The rows the view shows, first and last.
    std::pair<int, int> Rows_in_view() const;
    // A verdict was found for `level`: the rows in view that hold it are redrawn.
    void Verdict_found(const Records& level);

    // The chosen rows in order; the current level's when no row is chosen.
    std::vector<int> Selected_rows() const;
    // Chooses exactly these rows (each once, in any order), the first of them
    // the current level, and shows it.
    void Select_rows(const std::vector<int>& rows);
    // Makes `row` the current level and shows it; the chosen rows stay chosen.
    void Go_to(int row);

  signals:
    // Other rows came into view: they may want a verdict before the others.
    void Scrolled();

  private:
    void Chosen(int row);
    void Dropped(int to);

    Window_host& host_;
    Level_list_model* model_ = nullptr;
    QListView* view_ = nullptr;
    bool following_document_ = false;  // the list is being brought up to date
};

}  // namespace tuko::editor
