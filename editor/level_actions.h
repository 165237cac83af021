#pragma once

// The edits of the list of levels: undo and redo, adding, duplicating and
// moving a level, cutting, copying and deleting the chosen levels, pasting
// levels as text (with their titles and notes), and generating one.

#include <QAction>
#include <QMenu>
#include <QObject>

#include "editor/generate_dialog.h"
#include "editor/level_list.h"
#include "editor/window_host.h"

namespace tuko::editor {

class Level_actions : public QObject {
    Q_OBJECT

  public:
    Level_actions(Window_host& host, Level_list& list);

    QAction* Undo_item() const { return undo_item_; }
    QAction* Redo_item() const { return redo_item_; }
    // Undo and redo, up and down, enabled where they can act.
    void Refresh_actions();

  private:
    void Make_list_actions();
    // Whether `count` more levels fit in the file; if not, says how many do.
    bool Fits(std::size_t count);
    void Copy();
    void Cut();
    void Move(int by);
    void Delete();
    void Paste();
    void Generate();

    Window_host& host_;
    Document& document_;
    Level_list& list_;
    QAction *undo_item_ = nullptr, *redo_item_ = nullptr, *up_item_ = nullptr,
            *down_item_ = nullptr;
    Generate_settings generate_settings_ = Default_generate_settings();
};

}  // namespace tuko::editor
