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

QVariant Level_list_model::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= document_.Level_count()) return {};
    const Records& level = document_.Level(row);
    const std::string& title = document_.About(row).title;
    // The tooltip holds the row's text whole, where a narrow list cuts it.
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (text && !title.empty())
        return tr("%1. %2  boxes: %3\n%4")
            .arg(row + 1)
            .arg(QString::fromStdString(title))
            .arg(Box_count(level))
            .arg(Verdict_text(book_.Find(level)));
    if (text)
        return tr("%1.  boxes: %2\n%3")
            .arg(row + 1)
            .arg(Box_count(level))
            .arg(Verdict_text(book_.Find(level)));
    if (role == Qt::DecorationRole) return Thumbnail(level);
    return {};
}

Qt::ItemFlags Level_list_model::flags(const QModelIndex& index) const {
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
    const QByteArray key(reinterpret_cast<const char*>(level.data()), sizeof level);
    if (const QPixmap* known = thumbnails_.object(key)) return *known;
    constexpr int side = Thumbnail_square;
    auto* picture = new QPixmap(Interior_columns * side, Interior_rows * side);
    QPainter painter(picture);
    for (int square = 0; square < Level_records; ++square)
        painter.drawPixmap(square % Interior_columns * side, square / Interior_columns * side,
                           tiles_.Picture(level[square], side));
    painter.end();
    thumbnails_.insert(key, picture);
    return *picture;
}

void Level_list_model::Follow(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        const int kept = std::min(change.removed, change.inserted);
        if (change.removed > kept) {
            beginRemoveRows({}, change.at + kept, change.at + change.removed - 1);
            rows_ -= change.removed - kept;
            endRemoveRows();
        } else if (change.inserted > kept) {
            beginInsertRows({}, change.at + kept, change.at + change.inserted - 1);
            rows_ += change.inserted - kept;
            endInsertRows();
        }
        if (kept > 0) emit dataChanged(index(change.at), index(change.at + kept - 1));
        // The rows after an insertion or removal have new numbers.
        if (change.removed != change.inserted && change.at + change.inserted < rows_)
            emit dataChanged(index(change.at + change.inserted), index(rows_ - 1),
                             {Qt::DisplayRole});
    }
}

void Level_list_model::Reset() {
    beginResetModel();
    rows_ = document_.Level_count();
    endResetModel();
}

void Level_list_model::Verdict_found(const Records& level, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    for (int row = first; row <= last; ++row)
        if (document_.Level(row) == level)
            emit dataChanged(index(row), index(row), {Qt::DisplayRole});
}

}  // namespace tuko::editor
