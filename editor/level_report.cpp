/*
 * Puts what the document and the verdict book hold into text for the clipboard or a file. The
 * actions registered on the host read both afresh when chosen, so no copy has to be kept up to
 * date between them. Level_table builds the table for copying and exporting alike, which gives
 * both the same text; a solution is taken straight from the current level's verdict.
 */
#include "editor/level_report.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>

#include "editor/messages.h"
#include "files/safe_file.h"

namespace tuko::editor {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Level_report)
};

// A level with no verdict reads the same as one still being searched. The return after the switch
// answers a value outside the listed kinds with an empty word.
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
std::string Cell(std::string text) {
    // One space for one byte leaves the rest of the title as it was: in UTF-8 these three values
    // never occur inside a longer character.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

// Made as UTF-8 and turned into a QString once: 100,000 rows of QString
// pieces took most of 50 ms.
QString Level_table(const Document& document, const Verdict_book& book) {
    // The words are translated once here, not again for each row. The kind's number is the index,
    // so Gave_up has to stay the last kind: one numbered above it would be read past the end.
    std::string words[static_cast<int>(Verdict_kind::Gave_up) + 1];
    for (int kind = 0; kind <= static_cast<int>(Verdict_kind::Gave_up); ++kind) {
        Verdict verdict;
        verdict.kind = static_cast<Verdict_kind>(kind);
        words[kind] = Verdict_word(verdict).toStdString();
    }
    std::string table =
        Words::tr("Level\tTitle\tBoxes\tPushes\tMoves\tVerdict").toStdString() + "\n";
    table.reserve(static_cast<std::size_t>(document.Level_count()) * 40);
    for (int row = 0; row < document.Level_count(); ++row) {
        const Records& level = document.Level(row);
        const std::optional<Verdict> verdict = book.Find(level);
        // Without a solution the cells for pushes and moves stay empty but their tabs are written,
        // so the columns keep their places: row 2, titled Yard, with 4 boxes and no verdict, gives
        // 3, Yard, 4, two empty cells and "not yet known".
        const bool solved = verdict && verdict->kind == Verdict_kind::Solvable;
        table += std::to_string(row + 1) + '\t' + Cell(document.About(row).title) + '\t' +
                 std::to_string(Box_count(level)) + '\t' +
                 (solved ? std::to_string(verdict->pushes) : std::string()) + '\t' +
                 (solved ? std::to_string(verdict->moves) : std::string()) + '\t' +
                 words[static_cast<int>(verdict ? verdict->kind : Verdict_kind::Searching)] + '\n';
    }
    return QString::fromStdString(table);
}

// The callbacks hold this object and host_ is a reference, so both have to be alive whenever an
// action runs.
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
        // The table is complete before the call begins, and a standard exception from building or
        // writing it ends in the message box, without the notice below.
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
