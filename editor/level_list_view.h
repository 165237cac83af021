#pragma once

// The list of levels: Qt's list view, except that a change of a row's data
// repaints the row and does not place all rows again. Qt's view lays every
// row out anew at each change (3 ms at 100,000 rows), which rows of one
// height never need.

#include <QListView>

namespace tuko::editor {

class Level_list_view : public QListView {
    Q_OBJECT

  public:
    using QListView::QListView;

  protected:
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles) override {
        if (!uniformItemSizes()) {
            QListView::dataChanged(top_left, bottom_right, roles);
            return;
        }
        QAbstractItemView::dataChanged(top_left, bottom_right, roles);  // repaints them
    }
};

}  // namespace tuko::editor
