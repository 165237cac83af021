#include "editor/level_list.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include "editor/level_list_view.h"
#include "ui/toolkit/guard.h"

namespace tuko::editor {

Level_list::Level_list(Window_host& host, const Tile_pictures& tiles) : host_(host) {
    model_ = new Level_list_model(host.Doc(), host.Book(), tiles, this);
    view_ = new Level_list_view;
    view_->setObjectName("levels");
    view_->setModel(model_);
    // Rows of one height: the view places 100,000 of them without asking each.
    view_->setUniformItemSizes(true);
    view_->setIconSize(QSize(Interior_columns, Interior_rows) * Level_list_model::Thumbnail_square);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for a row's text, narrow enough to leave the board room
    // in a small window.
    view_->setMinimumWidth(200);
    view_->resize(330, view_->height());
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                toolkit::Guarded([&] {
                    if (index.isValid()) Chosen(index.row());
                });
            });
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Level_list::Scrolled);
}

void Level_list::Chosen(int row) {
    if (following_document_ || row == host_.Doc().Current()) return;
    host_.Stop_play();
    host_.Doc().Set_current(row);
    host_.Refresh();
}

void Level_list::Follow(const std::vector<Change>& changes) {
    // The view moves its current row as rows come and go, and says so: that
    // is no choice of the user's.
    const QScopedValueRollback following(following_document_, true);
    model_->Follow(changes);
    const QModelIndex current = model_->index(host_.Doc().Current());
    if (view_->currentIndex() != current)
        view_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(current);
}

void Level_list::Reset() {
    model_->Reset();
}

std::pair<int, int> Level_list::Rows_in_view() const {
    const QRect area = view_->viewport()->rect();
    const QModelIndex top = view_->indexAt(QPoint(area.center().x(), area.top()));
    const QModelIndex bottom = view_->indexAt(QPoint(area.center().x(), area.bottom()));
    const int first = top.isValid() ? top.row() : 0;
    // Below the last row the view is empty: the rows end there. A view has
    // room for a few dozen rows at most, whatever happens to the layout.
    constexpr int Most_rows_in_view = 200;
    const int last = bottom.isValid() ? bottom.row() : model_->rowCount() - 1;
    return {first, std::min(last, first + Most_rows_in_view)};
}

void Level_list::Verdict_found(const Records& level) {
    const auto [first, last] = Rows_in_view();
    model_->Verdict_found(level, first, last);
}

}  // namespace tuko::editor
