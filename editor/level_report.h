#pragma once

// What the editor knows of the levels, as text to take elsewhere: the shown
// level's solution in LURD (lower case a move, upper case a push), and a
// table of every level (its number, title, boxes, pushes, moves, verdict),
// tab-separated, one line a level after a line of column names, for a
// spreadsheet.

#include <QObject>
#include <QString>

#include "editor/window_host.h"

namespace tuko::editor {

QString Level_table(const Document& document, const Verdict_book& book);

class Report_actions : public QObject {
    Q_OBJECT

  public:
    explicit Report_actions(Window_host& host);

  private:
    void Copy_solution();
    void Copy_table();
    void Export_table();

    Window_host& host_;
};

}  // namespace tuko::editor
