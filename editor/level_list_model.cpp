/*
 * Serves the document's levels to Qt's views as rows of text and pictures, reading them from the
 * document and the verdict book on request. The document has already changed when Follow runs, so
 * Follow announces the changes one at a time while rows_ and told_ record how far the views have
 * got. In between, data goes through Document_row to find the level a view's row now stands for.
 */
#include "editor/level_list_model.h"

#include <QMimeData>
#include <QPainter>
#include <algorithm>

#include "editor/verdict_text.h"
#include "game/board.h"

namespace tuko::editor {

Level_list_model::Level_list_model(const Document& document, const Verdict_book& book,
                                   const Tile_pictures& tiles, QObject* parent)
    : QAbstractListModel(parent),
      document_(document),
      book_(book),
      tiles_(tiles),
      rows_(document.Level_count()) {}

int Level_list_model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int Level_list_model::Document_row(int row) const {
    if (untold_ == nullptr) return row;
    // Each change still untold shifts the row, and the next one is applied to the shifted row.
    // With 2 rows removed at 5 and none inserted, row 8 becomes 6, row 5 gives -1 and row 4 stays.
    for (std::size_t i = told_; i < untold_->size(); ++i) {
        const Change& change = (*untold_)[i];
        if (row >= change.at + change.removed)
            row += change.inserted - change.removed;
        else if (row >= change.at + change.inserted)
            return -1;  // a row on its way out
    }
    return row;
}

QVariant Level_list_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    const int row = Document_row(index.row());
    if (row < 0 || row >= document_.Level_count()) return {};
    const Records& level = document_.Level(row);
    if (role == Qt::DecorationRole) return Thumbnail(level);
    // The tooltip holds the row's text whole, where a narrow list cuts it.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const std::string& title = document_.About(row).title;
    const QString text =
        title.empty()
            ? tr("boxes: %1\n%2").arg(Box_count(level)).arg(Verdict_text(book_.Find(level)))
            : tr("%1  boxes: %2\n%3")
                  .arg(QString::fromStdString(title))
                  .arg(Box_count(level))
                  .arg(Verdict_text(book_.Find(level)));
    return text;
}

Qt::ItemFlags Level_list_model::flags(const QModelIndex& index) const {
    // The invalid index stands for the space between and below the rows. Rows themselves accept no
    // drop, so a drag can only end between them.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList Level_list_model::mimeTypes() const {
    return {Rows_type};
}

QMimeData* Level_list_model::mimeData(const QModelIndexList& indexes) const {
    auto* data = new QMimeData;
    data->setData(Rows_type, QByteArray::number(static_cast<int>(indexes.size())));
    return data;
}

QPixmap Level_list_model::Thumbnail(const Records& level) const {
    // The key is the level's own bytes, so equal levels share a picture and an edited level gets a
    // new key; no entry has to be dropped after an edit.
    const QByteArray key(reinterpret_cast<const char*>(level.data()), sizeof level);
    if (const QPixmap* known = thumbnails_.object(key)) return *known;
    constexpr int side = Thumbnail_square;
    auto* picture = new QPixmap(Interior_columns * side, Interior_rows * side);
    QPainter painter(picture);
    for (int square = 0; square < Level_records; ++square)
        painter.drawPixmap(square % Interior_columns * side, square / Interior_columns * side,
                           tiles_.Picture(level[square], side));
    painter.end();
    // The cache owns the picture from here on. Each costs 1 of 2000, so this insertion cannot
    // evict it before it is copied out below.
    thumbnails_.insert(key, picture);
    return *picture;
}

void Level_list_model::Follow(const std::vector<Change>& changes) {
    untold_ = &changes;
    for (told_ = 0; told_ < changes.size();) {
        const Change& change = changes[told_];
        // Rows both removed and inserted count as changed in place. With 3 removed and 1 inserted
        // at 4, rows 5 to 6 are removed and row 4 is redrawn.
        const int kept = std::min(change.removed, change.inserted);
        if (change.removed > kept) {
            beginRemoveRows({}, change.at + kept, change.at + change.removed - 1);
            rows_ -= change.removed - kept;
            // Counted as told before endRemoveRows, since views may ask for data during that call
            // and Document_row must not apply this change twice.
            ++told_;
            endRemoveRows();
        } else if (change.inserted > kept) {
            beginInsertRows({}, change.at + kept, change.at + change.inserted - 1);
            rows_ += change.inserted - kept;
            ++told_;
            endInsertRows();
        } else {
            ++told_;
        }
        if (kept > 0) emit dataChanged(index(change.at), index(change.at + kept - 1));
    }
    untold_ = nullptr;
}

void Level_list_model::Reset() {
    beginResetModel();
    rows_ = document_.Level_count();
    endResetModel();
}

void Level_list_model::Verdict_found(const Records& level, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    // Equal levels may fill several rows, so the search does not stop at the first. An empty list
    // makes `last` -1 and the loop does nothing.
    for (int row = first; row <= last; ++row)
        if (document_.Level(row) == level)
            emit dataChanged(index(row), index(row), {Qt::DisplayRole});
}

}  // namespace tuko::editor
