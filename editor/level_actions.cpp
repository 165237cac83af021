/*
 * Binds the menu items that change the list of levels to edits of the host's document. The
 * handlers take the chosen rows from the list, or new levels from the clipboard or the generator,
 * and make their change inside host_.Edit; undo and redo call the document directly, so they stop
 * play before and refresh after by themselves. Whatever adds levels must pass Fits before it
 * edits.
 */
#include "editor/level_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <numeric>

#include "editor/messages.h"
#include "editor/reader_causes.h"
#include "editor/text_collection.h"
#include "editor/verdict_scan.h"
#include "game/text_format.h"
#include "solver/solver.h"

namespace tuko::editor {

// Four items are kept in members because Refresh_actions switches them on and off. It uses the
// pointers unchecked, so all four must be set here and in Make_list_actions before it first runs.
Level_actions::Level_actions(Window_host& host, Level_list& list)
    : host_(host), document_(host.Doc()), list_(list) {
    undo_item_ = host_.Action("undo", tr("&Undo"), QKeySequence::Undo, [this] {
        host_.Stop_play();
        document_.Undo();
        host_.Refresh();
    });
    redo_item_ = host_.Action("redo", tr("&Redo"), QKeySequence("Ctrl+Shift+Z"), [this] {
        host_.Stop_play();
        document_.Redo();
        host_.Refresh();
    });
    host_.Action("cut", tr("Cu&t Levels"), QKeySequence::Cut, [this] { Cut(); });
    host_.Action("copy", tr("&Copy Levels"), QKeySequence::Copy, [this] { Copy(); });
    host_.Action("paste", tr("&Paste Levels"), QKeySequence::Paste, [this] { Paste(); });
    Make_list_actions();
}

void Level_actions::Make_list_actions() {
    host_.Action("add", tr("&Add Level"), QKeySequence("Ctrl+Shift+N"), [this] {
        if (Fits(1)) host_.Edit([this] { document_.Add_level(); });
    });
    host_.Action("duplicate", tr("D&uplicate Level"), QKeySequence("Ctrl+D"), [this] {
        if (Fits(1)) host_.Edit([this] { document_.Duplicate_level(); });
    });
    host_.Action("delete", tr("&Delete Levels"), QKeySequence("Ctrl+Del"), [this] { Delete(); });
    up_item_ = host_.Action("up", tr("Move &Up"), QKeySequence("Ctrl+Up"), [this] { Move(-1); });
    down_item_ =
        host_.Action("down", tr("Move Do&wn"), QKeySequence("Ctrl+Down"), [this] { Move(+1); });
    host_.Action("generate", tr("&Generate Level…"), QKeySequence("Ctrl+G"),
                 [this] { Generate(); });
}

bool Level_actions::Fits(std::size_t count) {
    const int fit = document_.Levels_that_fit();
    if (count <= static_cast<std::size_t>(fit)) return true;
    // The number that fits is passed to tr as the count, so it both fills %n and picks the plural
    // form. The shift by 20 turns bytes into whole MiB: 3145728 gives 3.
    QMessageBox::warning(
        host_.Window(), tr("The File Is Full"),
        tr("%n more levels fit in this file: the editor writes no file larger than it opens "
           "(%1 MiB).",
           nullptr, fit)
            .arg(Max_file_bytes >> 20));
    return false;
}

void Level_actions::Refresh_actions() {
    undo_item_->setEnabled(document_.Can_undo());
    redo_item_->setEnabled(document_.Can_redo());
    // Up and down are judged by the current row alone, while Move acts on all chosen rows; that is
    // why Move checks the bounds again.
    up_item_->setEnabled(document_.Current() > 0);
    down_item_->setEnabled(document_.Current() + 1 < document_.Level_count());
}

// The chosen levels as a text collection; one level with nothing said of
// it as its rows alone, which any program takes.
void Level_actions::Copy() {
    const std::vector<int> rows = list_.Selected_rows();
    std::vector<Records> levels;
    std::vector<Level_about> about;
    for (int row : rows) {
        levels.push_back(document_.Level(row));
        about.push_back(document_.About(row));
    }
    // Selected_rows falls back to the current row, so there is always an about[0] to look at. A
    // single level with a title, author or note still goes out as a collection, since its bare
    // rows would lose them.
    const bool plain = rows.size() == 1 && about[0] == Level_about{};
    const std::string text = plain ? Level_text(levels[0]) : Collection_text(levels, about);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    if (rows.size() == 1)
        host_.Notice(tr("Level %1 copied as text.").arg(rows[0] + 1));
    else
        host_.Notice(tr("%n levels copied as text.", nullptr, static_cast<int>(rows.size())));
}

// The chosen levels, together in their order, one row above the first of
// them or below the last; they stay chosen.
void Level_actions::Move(int by) {
    const std::vector<int> rows = list_.Selected_rows();
    // The target is a gap between rows, counted before the move: gap n lies above row n. Rows 2
    // and 3 go up to gap 1, above row 1, and down to gap 5, below row 4. Row 0 going up gives -1
    // and the last row going down gives the level count plus 1, and both are turned away.
    const int to = by < 0 ? rows.front() - 1 : rows.back() + 2;
    if (to < 0 || to > document_.Level_count()) return;
    int first = 0;
    host_.Edit([&] { first = document_.Move_levels(rows, to); });
    // The moved rows now lie one after another from `first`, even if they were apart before: three
    // rows with first = 4 are chosen again as 4, 5 and 6.
    std::vector<int> moved(rows.size());
    std::iota(moved.begin(), moved.end(), first);
    list_.Select_rows(moved);
}

void Level_actions::Cut() {
    // The copy has to come first, because it reads the levels from the document and Delete takes
    // them out of it.
    Copy();
    Delete();
}

void Level_actions::Delete() {
    const std::vector<int> rows = list_.Selected_rows();
    host_.Edit([&] { document_.Delete_levels(rows); });
}

void Level_actions::Paste() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const Text_levels read = Read_text(text);
    QWidget* window = host_.Window();
    if (read.levels.empty() && read.errors.empty()) {
        QMessageBox::warning(window, tr("Cannot Paste"), tr("The clipboard holds no level."));
        return;
    }
    // One error refuses the whole text, even if other levels in it were read well, so a paste is
    // never partial.
    if (!read.errors.empty()) {
        QStringList lines;
        for (const auto& error : read.errors)
            lines << tr("line %1: %2").arg(error.line).arg(Reader_cause_text(error.message));
        Show_list(window, QMessageBox::Warning, tr("Cannot Paste"),
                  tr("Nothing was pasted: %n errors in the text.", nullptr,
                     static_cast<int>(lines.size())),
                  lines, "\n");
        return;
    }
    const Collection pasted = Collection_of(read);
    if (!Fits(pasted.levels.size())) return;
    host_.Edit([&] { document_.Insert_levels(pasted.levels, pasted.about); });
    // Given only after the paste went through, and only when a pasted level has something beside
    // its squares to lose.
    if (!document_.Is_text() &&
        std::any_of(pasted.about.begin(), pasted.about.end(),
                    [](const Level_about& about) { return about != Level_about{}; }))
        host_.Notice(
            tr("The titles and notes stay while the file is open; a map file holds "
               "none of them, so save it as a text collection (.xsb) to keep them."));
}

void Level_actions::Generate() {
    // Asked before the dialog, so that nobody waits for a search whose level would have no room.
    if (!Fits(1)) return;
    QWidget* window = host_.Window();
    auto settings = Ask_generate_settings(window, generate_settings_);
    if (!settings) return;
    // Remembered before the start level is filled in below, so the next dialog opens with these
    // choices even if this run fails or is cancelled.
    generate_settings_ = *settings;
    if (settings->from_current_level) {
        settings->options.from = solver::Level_of_records(document_.Level(document_.Current()));
        if (!settings->options.from) {
            QMessageBox::information(window, tr("Generate Level"),
                                     tr("The current level has no start square; give it one "
                                        "to start the new levels from it."));
            return;
        }
    }
    const Generate_run run = Run_generator(window, *settings, Search_memory);
    if (run.cancelled) {
        host_.Notice(tr("Generating was cancelled after %n rooms.", nullptr, run.attempts));
        return;
    }
    if (!run.error.empty()) {
        QMessageBox::critical(window, tr("Generate Level"), QString::fromStdString(run.error));
        return;
    }
    if (!run.level) {
        QMessageBox::information(
            window, tr("Generate Level"),
            tr("No level of at least %n pushes was found in the rooms tried; try another seed, "
               "more rooms or more climb steps.",
               nullptr, settings->options.min_pushes));
        return;
    }
    // The generator's solution already proves the level solvable, so its verdict is recorded
    // before the insertion; the new row then finds it in the book when it is first drawn.
    host_.Book().Record(run.level->level, Verdict_of(run.level->solution));
    host_.Edit([&] { document_.Insert_levels({run.level->level}); });
}

}  // namespace tuko::editor
