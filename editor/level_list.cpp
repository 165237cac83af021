#include "editor/level_list.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "editor/level_list_view.h"
#include "editor/verdict_text.h"
#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

// Wide enough for the longest texts a row shows in the user's language: a
// large level number, a verdict of many pushes and moves, a search that gave up.
int Width_for_rows(const QListView& view) {
    const QFontMetrics metrics = view.fontMetrics();
    Verdict solvable;
    solvable.kind = Verdict_kind::Solvable;
    solvable.pushes = 888;
    solvable.moves = 8888;
    Verdict gave_up;
    gave_up.kind = Verdict_kind::Gave_up;
    gave_up.seconds = 88;
    gave_up.stopped_by = Search_limit::Memory;
    int text = metrics.horizontalAdvance(
        Numbered_rows::Number(888887) +
        Level_list_model::tr("boxes: %1\n%2").arg(88).section('\n', 0, 0));
    for (const Verdict& verdict : {solvable, gave_up})
        text = std::max(text, metrics.horizontalAdvance(Verdict_text(verdict)));
    const int icon = view.iconSize().width();
    const int frame_and_bar =
        2 * view.frameWidth() + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The gaps around the icon and the text that the view's delegate leaves.
    const int gaps = 4 * view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16;
    return icon + text + frame_and_bar + gaps;
}

}  // namespace

Level_list::Level_list(Window_host& host, const Tile_pictures& tiles) : host_(host) {
    model_ = new Level_list_model(host.Doc(), host.Book(), tiles, this);
    view_ = new Level_list_view;
    auto* view = static_cast<Level_list_view*>(view_);
    view_->setObjectName("levels");
    view_->setModel(model_);
    view_->setItemDelegate(new Numbered_rows(view_));
    // Rows of one height: the view places 100,000 of them without asking each.
    view_->setUniformItemSizes(true);
    view_->setIconSize(QSize(Interior_columns, Interior_rows) * Level_list_model::Thumbnail_square);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setDragDropMode(QAbstractItemView::DragDrop);
    view_->setDefaultDropAction(Qt::MoveAction);
    view_->setDropIndicatorShown(true);
    connect(view, &Level_list_view::Rows_dropped, this,
            [this](int to) { toolkit::Guarded([&] { Dropped(to); }); });
    // Narrow enough to leave the board room in a small window; where the
    // list is narrower than a verdict, the verdict loses its middle, and its
    // tooltip holds it whole (a long title the same).
    view_->setMinimumWidth(200);
    view_->setTextElideMode(Qt::ElideMiddle);
    view->Set_preferred_width(Width_for_rows(*view_));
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

void Level_list::Dropped(int to) {
    const std::vector<int> rows = Selected_rows();
    int first = 0;
    host_.Edit([&] { first = host_.Doc().Move_levels(rows, to); });
    std::vector<int> moved(rows.size());
    std::iota(moved.begin(), moved.end(), first);
    Select_rows(moved);
}

std::vector<int> Level_list::Selected_rows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) rows.push_back(host_.Doc().Current());
    return rows;
}

void Level_list::Select_rows(const std::vector<int>& rows) {
    if (rows.empty()) return;
    // In runs of rows one after another: a selection of 100,000 single rows
    // would cost the view as much as drawing them.
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t end = i + 1;
        while (end < sorted.size() && sorted[end] <= sorted[end - 1] + 1) ++end;
        selection.select(model_->index(sorted[i]), model_->index(sorted[end - 1]));
        i = end;
    }
    host_.Stop_play();
    host_.Doc().Set_current(rows.front());
    {
        const QScopedValueRollback following(following_document_, true);
        view_->selectionModel()->setCurrentIndex(model_->index(rows.front()),
                                                 QItemSelectionModel::NoUpdate);
        view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    host_.Refresh();
}

void Level_list::Go_to(int row) {
    host_.Stop_play();
    host_.Doc().Set_current(row);
    {
        const QScopedValueRollback following(following_document_, true);
        view_->selectionModel()->setCurrentIndex(model_->index(host_.Doc().Current()),
                                                 QItemSelectionModel::NoUpdate);
    }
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
