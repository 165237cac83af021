#pragma once

// Nothing another program or window writes to the open file is lost unasked:
// a change noticed while the editor is idle is offered for reloading, and a
// save over a file that changed since it was read asks first.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>

#include "editor/window_host.h"

namespace tuko::editor {

class Disk_watch : public QObject {
    Q_OBJECT

  public:
    // `reload` reads the document's file anew, in place of what is shown.
    Disk_watch(Window_host& host, std::function<void()> reload);

    // Watches the file the document now names (after it was opened or saved).
    void Follow();

    enum class Before_save { Write, Reloaded, Save_elsewhere, Cancel };
    // Before writing the document over its own file: Write when the file is
    // the one last read or written, else what the user chose.
    Before_save Ask_before_save();

  private:
    void Look();  // a while after the watcher said something changed

    Window_host& host_;
    std::function<void()> reload_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
    Disk_stamp kept_;  // a change the user chose to keep the editor's version over
    bool asking_ = false;
};

}  // namespace tuko::editor
