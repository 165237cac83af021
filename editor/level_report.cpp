#include "editor/level_report.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "editor/messages.h"
#include "files/safe_file.h"

namespace tuko::editor {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Level_report)
};

QString Verdict_word(const std::optional<Verdict>& verdict) {
    switch (verdict ? verdict->kind : Verdict_kind::Searching) {
        case Verdict_kind::Searching:
            return Words::tr("not yet known");
        case Verdict_kind::No_start:
            return Words::tr("no start square");
        case Verdict_kind::Too_few_boxes:
            return Words::tr("fewer boxes than goals");
        case Verdict_kind::Solvable:
            return Words::tr("solvable");
        case Verdict_kind::No_solution:
            return Words::tr("no solution");
        case Verdict_kind::Gave_up:
            return Words::tr("gave up");
    }
    return {};
}

// A title in one cell: a tab or a line end in it would start another.
QString Cell(const std::string& text) {
    QString cell = QString::fromStdString(text);
    cell.replace(QChar('\t'), QChar(' ')).replace(QChar('\n'), QChar(' ')).replace('\r', ' ');
    return cell;
}

}  // namespace

QString Level_table(const Document& document, const Verdict_book& book) {
    QString table = Words::tr("Level\tTitle\tBoxes\tPushes\tMoves\tVerdict") + "\n";
    // Looked up once: a translation for each of 100,000 rows would be most of the time.
    QString words[static_cast<int>(Verdict_kind::Gave_up) + 1];
    for (int kind = 0; kind <= static_cast<int>(Verdict_kind::Gave_up); ++kind) {
        Verdict verdict;
        verdict.kind = static_cast<Verdict_kind>(kind);
        words[kind] = Verdict_word(verdict);
    }
    table.reserve(document.Level_count() * 40);
    for (int row = 0; row < document.Level_count(); ++row) {
        const Records& level = document.Level(row);
        const std::optional<Verdict> verdict = book.Find(level);
        const bool solved = verdict && verdict->kind == Verdict_kind::Solvable;
        table += QString::number(row + 1) + '\t' + Cell(document.About(row).title) + '\t' +
                 QString::number(Box_count(level)) + '\t' +
                 (solved ? QString::number(verdict->pushes) : QString()) + '\t' +
                 (solved ? QString::number(verdict->moves) : QString()) + '\t' +
                 words[static_cast<int>(verdict ? verdict->kind : Verdict_kind::Searching)] + '\n';
    }
    return table;
}

Report_actions::Report_actions(Window_host& host) : host_(host) {
    host_.Action("copy solution", tr("Copy &Solution"), QKeySequence("Ctrl+Shift+C"),
                 [this] { Copy_solution(); });
    host_.Action("copy table", tr("Copy Level &Table"), QKeySequence(), [this] { Copy_table(); });
    host_.Action("export table", tr("&Export Level Table…"), QKeySequence(),
                 [this] { Export_table(); });
}

void Report_actions::Copy_solution() {
    const Document& document = host_.Doc();
    const int number = document.Current() + 1;
    const std::optional<Verdict> verdict = host_.Book().Find(document.Level(document.Current()));
    if (!verdict || verdict->kind != Verdict_kind::Solvable) {
        host_.Notice(tr("Level %1 has no solution to copy.").arg(number));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(verdict->lurd));
    host_.Notice(
        tr("The solution of level %1 copied: %n pushes.", nullptr, verdict->pushes).arg(number));
}

void Report_actions::Copy_table() {
    QGuiApplication::clipboard()->setText(Level_table(host_.Doc(), host_.Book()));
    host_.Notice(tr("The table of %n levels copied.", nullptr, host_.Doc().Level_count()));
}

void Report_actions::Export_table() {
    const QString path =
        QFileDialog::getSaveFileName(host_.Window(), tr("Export Level Table"), QString(),
                                     tr("Tab-separated tables (*.tsv);;All files (*)"));
    if (path.isEmpty()) return;
    try {
        files::Replace_file_safely(path.toStdString(),
                                   Level_table(host_.Doc(), host_.Book()).toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(host_.Window(), tr("Cannot Export"), Save_error_text(path, e));
        return;
    }
    host_.Notice(tr("The table of %n levels written to %1.", nullptr, host_.Doc().Level_count())
                     .arg(QFileInfo(path).fileName()));
}

}  // namespace tuko::editor
