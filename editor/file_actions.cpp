/*
 * Moves the document between the disk and the window. Reading goes through Open_file to Read,
 * which hands the new document to the host; writing goes from Save or Save_as through Save_to,
 * which checks the other windows and the file on disk, to Write. The bool results tell a caller
 * whether it may go on, so a failed or cancelled save stops the action that asked for it. Once a
 * document is taken or written, the disk watch is told to follow it. Fill_menu must run before a
 * file is read or written, because it makes the recent menu that both update.
 */
#include "editor/file_actions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "editor/messages.h"
#include "editor/stale_files.h"
#include "editor/text_collection.h"
#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

constexpr int Recent_count = 8;

// The document's paths are UTF-8, as toStdString makes them on the way in; fromStdString turns
// them back.
QString Native(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

// document_ refers to the host's own document, which Take_document assigns in place, so it needs
// no resetting when another file is opened.
File_actions::File_actions(Window_host& host) : host_(host), document_(host.Doc()) {
    host_.Action("new", tr("&New"), QKeySequence::New, [this] { New_file(); });
    host_.Action("open", tr("&Open…"), QKeySequence::Open, [this] { Choose_file(); });
    host_.Action("save", tr("&Save"), QKeySequence::Save, [this] { Save(); });
    host_.Action("save as", tr("Save &As…"), QKeySequence("Ctrl+Shift+S"), [this] { Save_as(); });
    host_.Action("quit", tr("&Quit"), QKeySequence("Ctrl+Q"), [this] { host_.Window()->close(); });
    // A reload goes straight to Read, past the look at other windows and without Ask_to_save. The
    // watch is a child of this object and is deleted with it.
    watch_ = new Disk_watch(host_, [this] { Read(Native(document_.Path())); });
    watch_->setParent(this);
}

void File_actions::Fill_menu(QMenu* file) {
    const auto item = [this](const char* name) {
        return host_.Window()->findChild<QAction*>(name);
    };
    file->addAction(item("new"));
    file->addAction(item("open"));
    recent_menu_ = file->addMenu(tr("Open &Recent"));
    recent_menu_->setObjectName("recent");
    // Looked at again each time it opens: files deleted meanwhile are gone from it.
    connect(recent_menu_, &QMenu::aboutToShow, this,
            [this] { toolkit::Guarded([&] { Refresh_recent(); }); });
    file->addSeparator();
    file->addAction(item("save"));
    file->addAction(item("save as"));
    file->addSeparator();
    file->addAction(item("quit"));
    // This first fill also decides whether the menu is enabled; a disabled menu cannot be opened,
    // so aboutToShow would not come to do it.
    Refresh_recent();
}

// True means the document may be dropped: it has no changes, they were saved, or the user
// discarded them. Save can itself fail or be cancelled, and the result is then false, as for
// Cancel.
bool File_actions::Ask_to_save() {
    if (!document_.Modified()) return true;
    // Several windows may be open: the question names its file.
    const QString name = document_.Path().empty() ? tr("The new file")
                                                  : QFileInfo(Native(document_.Path())).fileName();
    QMessageBox box(QMessageBox::Question, tr("Unsaved Changes"),
                    tr("%1 has unsaved changes. Save them?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, host_.Window());
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) return Save();
    return answer == QMessageBox::Discard;
}

void File_actions::New_file() {
    if (!Ask_to_save()) return;
    // The new document has no path, so its first Save leads to Save_as.
    host_.Take_document(Document());
    watch_->Follow();
}

// Asks nothing about unsaved changes, so a caller whose document may have some calls Ask_to_save
// first. When another window has the file, that window is brought forward and the result is true,
// though this document stays. The host leaves its own window out of the search, so opening the
// current file again reads it from disk.
bool File_actions::Open_file(const QString& path) {
    if (QWidget* other = host_.Window_of(path)) {
        other->show();
        other->raise();
        other->activateWindow();
        return true;
    }
    return Read(path);
}

bool File_actions::Read(const QString& path) {
    try {
        // Open finishes before Take_document begins, so a file that cannot be read leaves the old
        // document, the watch and the recent list as they were.
        host_.Take_document(Document::Open(path.toStdString()));
    } catch (const Collection_error& e) {
        QMessageBox::critical(host_.Window(), tr("Cannot Open"), Collection_error_text(path, e));
        return false;
    } catch (const Document_error& e) {
        QMessageBox::critical(host_.Window(), tr("Cannot Open"), Open_error_text(path, e));
        return false;
    }
    watch_->Follow();
    Remember_recent(path);
    if (!document_.Trailing().empty())
        host_.Notice(tr("The file ends with %n bytes that make no whole level; they are kept.",
                        nullptr, static_cast<int>(document_.Trailing().size())));
    Offer_to_remove_stale(host_.Window(), path);
    return true;
}

void File_actions::Start_with(const QString& path) {
    // exists() follows links and is false for one whose target is gone. The second test sends such
    // a link to Open_file instead of starting a new file under its name.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        Open_file(path);
        return;
    }
    Document fresh;
    // Only names the file: nothing is on disk until the first save.
    fresh.Set_path(path.toStdString());
    host_.Take_document(std::move(fresh));
    watch_->Follow();
}

QString File_actions::Folder_for_dialogs() const {
    // With an empty folder, Qt's dialog starts in the working directory.
    if (document_.Path().empty()) return {};
    return QFileInfo(Native(document_.Path())).absolutePath();
}

void File_actions::Choose_file() {
    if (!Ask_to_save()) return;
    const QString path =
        QFileDialog::getOpenFileName(host_.Window(), tr("Open Map File"), Folder_for_dialogs(),
                                     tr("Levels (*.mp *.xsb *.txt *.sok);;Map files (*.mp);;"
                                        "Text collections (*.xsb *.txt *.sok);;All files (*)"));
    if (!path.isEmpty()) Open_file(path);
}

bool File_actions::Save() {
    if (document_.Path().empty()) return Save_as();
    return Save_to(Native(document_.Path()));
}

bool File_actions::Save_as() {
    // The file dialog's own overwrite question is about the name as typed;
    // the suffix is added after it. So the editor asks itself, about the very
    // file it would replace, and otherwise offers the dialog again.
    QString path = Native(document_.Path());
    const QString map_files = tr("Map files (*.mp)");
    const QString texts = tr("Text collections (*.xsb *.txt *.sok)");
    for (;;) {
        QString filter = document_.Is_text() ? texts : map_files;
        // `path` is kept from round to round, so after a refused replacement the dialog offers the
        // last name again. `filter` goes in as the document's present kind and comes back as the
        // user's choice.
        path = QFileDialog::getSaveFileName(host_.Window(), tr("Save Map File"), path,
                                            map_files + ";;" + texts, &filter,
                                            QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) return false;
        // "levels" becomes "levels.mp" or "levels.xsb" by the chosen filter, while "levels.v2"
        // already has a suffix and stays as typed.
        if (QFileInfo(path).suffix().isEmpty()) path += filter == texts ? ".xsb" : ".mp";
        if (May_replace(path)) return Save_to(path);
    }
}

bool File_actions::May_replace(const QString& path) {
    const QFileInfo file(path);
    // A link whose target is gone still counts as something to replace.
    if (!file.exists() && !file.isSymLink()) return true;
    // No is the default button, so pressing Enter replaces nothing.
    const auto answer =
        QMessageBox::question(host_.Window(), tr("Replace File?"),
                              tr("%1 already exists. Replace it?").arg(file.fileName()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

bool File_actions::Save_to(const QString& path) {
    // Writing here would change the file beneath the other window's document.
    if (host_.Window_of(path)) {
        QMessageBox::warning(host_.Window(), tr("Cannot Save"),
                             tr("%1 is open in another window: save it there, or close it "
                                "there first.")
                                 .arg(QFileInfo(path).fileName()));
        return false;
    }
    // The watch is asked only about the document's own file, under whatever spelling; for a
    // different existing file, Save_as has already asked whether to replace it.
    if (Same_file(path.toStdString(), document_.Path())) {
        switch (watch_->Ask_before_save()) {
            case Disk_watch::Before_save::Write:
                break;
            case Disk_watch::Before_save::Save_elsewhere:
                // The new name comes back through Save_to, so it gets the same checks.
                return Save_as();
            // After a reload nothing was written, so this is no successful save, and an action
            // waiting on it stops.
            case Disk_watch::Before_save::Reloaded:
            case Disk_watch::Before_save::Cancel:
                return false;
        }
    }
    return Write(path);
}

bool File_actions::Write(const QString& path) {
    std::int64_t other_names = 0;
    try {
        // A failure throws before anything below runs: the document stays unsaved, and neither the
        // watch nor the recent list changes.
        other_names = document_.Save_as(path.toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(host_.Window(), tr("Cannot Save"), Save_error_text(path, e));
        return false;
    }
    watch_->Follow();
    Remember_recent(path);
    host_.Refresh();
    // Is_text now goes by the name just saved. This case and the next exclude each other, so one
    // notice cannot replace the other.
    if (!document_.Is_text() &&
        (!document_.Header().empty() ||
         std::any_of(document_.Abouts().begin(), document_.Abouts().end(),
                     [](const Level_about& about) { return about != Level_about{}; })))
        host_.Notice(
            tr("A map file holds no titles or notes: they stay while the file is open; "
               "save it as a text collection (.xsb) to keep them."));
    if (document_.Is_text() && !document_.Trailing().empty())
        host_.Notice(
            tr("A text holds no loose bytes: the %n after the last whole level stay "
               "while the file is open; save it as a map file (.mp) to keep them.",
               nullptr, static_cast<int>(document_.Trailing().size())));
    Tell_of_other_names(path, other_names);
    Warn_of_unsolvable();
    return true;
}

// A save writes a new file under the name: the old one's other hard links
// keep the old levels, which the user may not expect.
void File_actions::Tell_of_other_names(const QString& path, std::int64_t other_names) {
    // Zero is the usual count; an old file with three names in all gives 2.
    if (other_names <= 0) return;
    QMessageBox::information(
        host_.Window(), tr("Saved"),
        tr("%1 is saved as a new file. The old file had %n other names (hard links); they "
           "keep the old levels.",
           nullptr, static_cast<int>(other_names))
            .arg(QFileInfo(path).fileName()));
}

void File_actions::Warn_of_unsolvable() {
    QStringList unsolvable;
    for (int i = 0; i < document_.Level_count(); ++i) {
        // Only verdicts already in the book count: a level without one is passed over, and no
        // search is started or waited for.
        const auto verdict = host_.Book().Find(document_.Level(i));
        if (verdict && (verdict->kind == Verdict_kind::No_solution ||
                        verdict->kind == Verdict_kind::No_start ||
                        verdict->kind == Verdict_kind::Too_few_boxes))
            unsolvable << QString::number(i + 1);
    }
    if (!unsolvable.isEmpty())
        Show_list(host_.Window(), QMessageBox::Warning, tr("Saved"),
                  tr("The file is saved, but %n levels cannot be solved:", nullptr,
                     static_cast<int>(unsolvable.size())),
                  unsolvable, ", ");
}

void File_actions::Remember_recent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value("recent").toStringList();
    // Made absolute, so that a file opened by a relative name does not get a second entry.
    const QString full = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file to the front: opening c with a, b, c in the
    // list gives c, a, b.
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > Recent_count) recent.removeLast();
    settings.setValue("recent", recent);
    Refresh_recent();
}

void File_actions::Refresh_recent() {
    recent_menu_->clear();
    // A file that is gone is no longer offered.
    QSettings settings;
    QStringList recent = settings.value("recent").toStringList();
    const auto gone = std::remove_if(recent.begin(), recent.end(),
                                     [](const QString& path) { return !QFileInfo::exists(path); });
    // The settings are written back only when some file has gone.
    if (gone != recent.end()) {
        recent.erase(gone, recent.end());
        settings.setValue("recent", recent);
    }
    for (const QString& path : recent)
        connect(recent_menu_->addAction(path), &QAction::triggered, this, [this, path] {
            toolkit::Guarded([&] {
                // Open_file does not ask about unsaved changes itself, so the question comes
                // first.
                if (Ask_to_save()) Open_file(path);
            });
        });
    recent_menu_->setEnabled(!recent.isEmpty());
}

}  // namespace tuko::editor
