// The editor's list of levels as a view sees it: Qt's model tester checks
// every signal against the rows, and a view that only ever learns of rows
// through those signals shows what a fresh read of the model shows, after
// each kind of edit and its undo and redo.

#include "editor/level_list_model.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>

namespace tuko::editor {
namespace {

Records Level_with_boxes(int boxes) {
    Records level{};
    level[0] = 4;  // the start
    for (int i = 0; i < boxes; ++i) level[1 + i] = 2;
    return level;
}

// The rows' texts as a view keeps them: told of rows inserted, removed and
// changed, and of nothing else.
class Seen_rows {
  public:
    explicit Seen_rows(const QAbstractItemModel& model) : model_(model) {
        for (int row = 0; row < model.rowCount(); ++row) rows_.append(Text(row));
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             if (!Check(first >= 0 && first <= rows_.size() && last >= first))
                                 return;
                             for (int row = first; row <= last; ++row) rows_.insert(row, Text(row));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             if (Check(Rows_held(first, last)))
                                 rows_.remove(first, last - first + 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& first, const QModelIndex& last) {
                             if (!Check(Rows_held(first.row(), last.row()))) return;
                             for (int row = first.row(); row <= last.row(); ++row)
                                 rows_[row] = Text(row);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            rows_.clear();
            for (int row = 0; row < model_.rowCount(); ++row) rows_.append(Text(row));
        });
    }
    // Whether every signal named rows the view had (or, inserting, a place among them).
    bool Sound() const { return sound_; }
    const QStringList& Rows() const { return rows_; }
    QStringList Fresh() const {
        QStringList rows;
        for (int row = 0; row < model_.rowCount(); ++row) rows.append(Text(row));
        return rows;
    }

  private:
    bool Rows_held(int first, int last) const {
        return first >= 0 && first <= last && last < rows_.size();
    }
    bool Check(bool sound) {
        sound_ = sound_ && sound;
        return sound;
    }
    // The first line: the box count (the second, the verdict, changes as searches end).
    QString Text(int row) const {
        return model_.index(row, 0).data().toString().section('\n', 0, 0);
    }
    const QAbstractItemModel& model_;
    QStringList rows_;
    bool sound_ = true;
};

// Each row names its level's boxes: the levels here have different counts.
QStringList Expected_rows(const Document& document) {
    QStringList rows;
    for (const Records& level : document.Levels())
        rows.append(QString("boxes: %1").arg(std::count(level.begin(), level.end(), 2)));
    return rows;
}

class Level_list_model_test : public QObject {
    Q_OBJECT

  private slots:
    void a_view_follows_every_edit_data() {
        QTest::addColumn<std::function<void(Document&)>>("edit");
        QTest::newRow("insert three in the middle")
            << std::function<void(Document&)>([](Document& d) {
                   d.Set_current(1);
                   d.Insert_levels({Level_with_boxes(5), Level_with_boxes(6), Level_with_boxes(7)});
               });
        QTest::newRow("insert at the end") << std::function<void(Document&)>([](Document& d) {
            d.Set_current(d.Level_count() - 1);
            d.Insert_levels({Level_with_boxes(5), Level_with_boxes(6)});
        });
        QTest::newRow("delete the first") << std::function<void(Document&)>([](Document& d) {
            d.Set_current(0);
            d.Delete_level();
        });
        QTest::newRow("delete some apart") << std::function<void(Document&)>([](Document& d) {
            d.Delete_levels({0, 2, 3});
        });
        QTest::newRow("duplicate") << std::function<void(Document&)>([](Document& d) {
            d.Set_current(2);
            d.Duplicate_level();
        });
        QTest::newRow("move down") << std::function<void(Document&)>([](Document& d) {
            d.Set_current(1);
            d.Move_level(+1);
        });
        QTest::newRow("move several to the front")
            << std::function<void(Document&)>([](Document& d) {
                   d.Move_levels({2, 4}, 0);
               });
        QTest::newRow("draw") << std::function<void(Document&)>([](Document& d) {
            d.Set_current(3);
            d.Draw(20, 2);
        });
    }

    void a_view_follows_every_edit() {
        QFETCH(std::function<void(Document&)>, edit);
        Document document;
        document.Insert_levels(
            {Level_with_boxes(1), Level_with_boxes(2), Level_with_boxes(3), Level_with_boxes(4)});
        document.Take_changes();
        const Verdict_book book;
        const Tile_pictures tiles;
        Level_list_model model(document, book, tiles);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const Seen_rows view(model);
        const QStringList before = view.Rows();

        edit(document);
        model.Follow(document.Take_changes());
        QCOMPARE(model.rowCount(), document.Level_count());
        QVERIFY(view.Sound());
        QCOMPARE(view.Rows(), view.Fresh());
        QCOMPARE(view.Rows(), Expected_rows(document));

        document.Undo();
        model.Follow(document.Take_changes());
        QCOMPARE(view.Rows(), before);
        document.Redo();
        model.Follow(document.Take_changes());
        QCOMPARE(view.Rows(), view.Fresh());
    }
};

}  // namespace
}  // namespace tuko::editor

QTEST_MAIN(tuko::editor::Level_list_model_test)
#include "level_list_model_test.moc"
