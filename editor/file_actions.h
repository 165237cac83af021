#pragma once

// The File menu of the editor's window: a new file, opening one (also from
// the recent files), saving, and the question about unsaved changes.

#include <QMenu>
#include <QObject>
#include <QString>

#include "editor/disk_watch.h"
#include "editor/window_host.h"

namespace tuko::editor {

class File_actions : public QObject {
    Q_OBJECT

  public:
    explicit File_actions(Window_host& host);

    // The menu of these actions, with the recent files in it.
    void Fill_menu(QMenu* file);

    // Opens a map file; on failure shows why and keeps the document it had.
    // A file open in another window is not opened twice: that window is raised.
    bool Open_file(const QString& path);
    // A map file from the command line: opened when it exists, else a new
    // file of one empty level that Save writes under that name.
    void Start_with(const QString& path);
    bool Ask_to_save();  // false: the user cancelled

  private:
    // Reads the file into this window; on failure shows why.
    bool Read(const QString& path);
    void New_file();
    void Choose_file();
    bool Save();
    bool Save_as();
    bool May_replace(const QString& path);  // asks when the file exists
    // Saves unless another window has the file open, and asks before
    // overwriting a change another program or window made to it.
    bool Save_to(const QString& path);
    bool Write(const QString& path);
    void Tell_of_other_names(const QString& path, std::int64_t other_names);
    void Warn_of_unsolvable();
    QString Folder_for_dialogs() const;
    void Remember_recent(const QString& path);
    void Refresh_recent();

    Window_host& host_;
    Document& document_;
    QMenu* recent_menu_ = nullptr;
    Disk_watch* watch_ = nullptr;
};

}  // namespace tuko::editor
