#pragma once

// The list of levels as Qt's views read it: one row a level, its box count
// and verdict as text and a small picture of it; the view numbers the rows
// (Numbered_rows), so that an insertion or a removal changes no other row's
// data. Rows are made only when a view asks for them, and a change of the
// document or a new verdict tells the view about the rows it touched and no
// others, so that a file of 100,000 levels costs no more to edit than one of
// ten.

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>
#include <vector>

#include "editor/document.h"
#include "editor/tile_pictures.h"
#include "editor/verdict.h"

namespace tuko::editor {

class Level_list_model : public QAbstractListModel {
    Q_OBJECT

  public:
    Level_list_model(const Document& document, const Verdict_book& book, const Tile_pictures& tiles,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Rows are dragged to a place between rows; what travels is only that
    // they are the list's own, since the document moves them.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    static constexpr const char* Rows_type = "application/x-tuko-edit-rows";

    // The side of a square in the pictures of the rows, in pixels.
    static constexpr int Thumbnail_square = 6;

    // The document changed as `changes` say: rows inserted, removed, changed.
    void Follow(const std::vector<Change>& changes);
    // A new document: every row anew.
    void Reset();
    // A verdict was found for `level`: the rows first..last that hold it are redrawn.
    void Verdict_found(const Records& level, int first, int last);

  private:
    QPixmap Thumbnail(const Records& level) const;
    // The document's row that the views' `row` shows: the same outside
    // Follow; within it, the row the changes not yet told move it to.
    int Document_row(int row) const;

    const Document& document_;
    const Verdict_book& book_;
    const Tile_pictures& tiles_;
    int rows_ = 0;  // what the views know; the document may be ahead within Follow
    const std::vector<Change>* untold_ = nullptr;  // within Follow: the changes
    std::size_t told_ = 0;                         // and how many of them the views know
    mutable QCache<QByteArray, QPixmap> thumbnails_{2000};
};

}  // namespace tuko::editor
