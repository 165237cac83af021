#pragma once

// Finding levels in the list: go to a level by its number, find levels by
// title, verdict, boxes and pushes, and the levels with the current one's
// board. What is found is chosen in the list, so that the list's edits
// (cut, copy, delete, drag) take it; Find Next and Find Previous go from
// one chosen level to the next.

#include <QObject>

#include "editor/level_list.h"
#include "editor/level_search.h"
#include "editor/window_host.h"

namespace tuko::editor {

class Find_actions : public QObject {
    Q_OBJECT

  public:
    Find_actions(Window_host& host, Level_list& list);

  private:
    void Go_to();
    void Find();
    void Step(int by);
    // Chooses the rows found and says how many, or that none was.
    void Choose(const std::vector<int>& rows);

    Window_host& host_;
    Level_list& list_;
    Level_filter last_filter_;
};

}  // namespace tuko::editor
