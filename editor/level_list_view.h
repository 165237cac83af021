#pragma once

// The list of levels: Qt's list view, except that a change of a row's data
// repaints the row and does not place all rows again. Qt's view lays every
// row out anew at each change (3 ms at 100,000 rows), which rows of one
// height never need. Rows dragged within the list are not moved by the view
// row by row: it says where they were dropped, and the document moves them
// all in one edit.

#include <QDropEvent>
#include <QListView>
#include <QStyledItemDelegate>
#include <vector>

namespace tuko::editor {

// Draws each row with its number before the model's text: "12.  boxes: 3".
// The number is the row's place, so that rows that move need no new data.
class Numbered_rows : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What comes before the text of row `row` (counted from 0): "12.  ".
    static QString Number(int row) { return QString("%1.  ").arg(row + 1); }
    // The text the row shows.
    static QString Text(const QModelIndex& index) {
        return Number(index.row()) + index.data().toString();
    }

  protected:
    // The model's text as the delegate lays it out (its line breaks made
    // Qt's own), after the number.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.prepend(Number(index.row()));
    }
};

class Level_list_view : public QListView {
    Q_OBJECT

  public:
    using QListView::QListView;

    // The width the list asks of the window: its rows' texts whole.
    void Set_preferred_width(int width) {
        preferred_width_ = width;
        updateGeometry();
    }
    QSize sizeHint() const override {
        QSize size = QListView::sizeHint();
        if (preferred_width_ > 0) size.setWidth(preferred_width_);
        return size;
    }

  signals:
    // The selected rows were dropped before row `to` (the row count: at the end).
    void Rows_dropped(int to);

  protected:
    void dropEvent(QDropEvent* event) override {
        if (event->source() != this) {
            QListView::dropEvent(event);
            return;
        }
        const QPoint at = event->position().toPoint();
        const QModelIndex index = indexAt(at);
        const int to = !index.isValid()                          ? model()->rowCount()
                       : at.y() > visualRect(index).center().y() ? index.row() + 1
                                                                 : index.row();
        // Copied, as the view is told, so that it removes no row itself.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        emit Rows_dropped(to);
    }

    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles) override {
        if (!uniformItemSizes()) {
            QListView::dataChanged(top_left, bottom_right, roles);
            return;
        }
        QAbstractItemView::dataChanged(top_left, bottom_right, roles);  // repaints them
    }

  private:
    int preferred_width_ = 0;
};

}  // namespace tuko::editor
