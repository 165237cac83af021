#include "editor/disk_watch.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include "files/folder.h"
#include "ui/toolkit/guard.h"

namespace tuko::editor {

namespace {

// A save by another program is a burst of changes (the new file, its rename):
// looked at once it has settled.
constexpr int Settle_ms = 300;

QString Name_of(const Document& document) {
    return QFileInfo(QString::fromStdString(document.Path())).fileName();
}

}  // namespace

Disk_watch::Disk_watch(Window_host& host, std::function<void()> reload)
    : host_(host), reload_(std::move(reload)) {
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(Settle_ms);
    connect(settle_, &QTimer::timeout, this, [this] { toolkit::Guarded([&] { Look(); }); });
    // A file replaced by a rename is a new file under the old name: the folder
    // tells of it, the file itself does not.
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
}

void Disk_watch::Follow() {
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    kept_ = {};
    const std::string& path = host_.Doc().Path();
    if (path.empty()) return;
    const QString name = QString::fromStdString(path);
    if (QFileInfo::exists(name)) watcher_->addPath(name);
    watcher_->addPath(QString::fromStdString(files::Folder_of(path)));
}

void Disk_watch::Look() {
    const Document& document = host_.Doc();
    const QString name = QString::fromStdString(document.Path());
    // The same name may now be another file: watched anew.
    if (!name.isEmpty() && QFileInfo::exists(name) && !watcher_->files().contains(name))
        watcher_->addPath(name);
    const Disk_stamp now = Stamp_of(document.Path());
    if (name.isEmpty() || now == document.Stamp() || now == kept_ || !now.exists) return;
    // Never a question over another: asked again once that one is answered.
    if (asking_ || QApplication::activeModalWidget()) {
        settle_->start();
        return;
    }
    const QScopedValueRollback asking(asking_, true);
    QMessageBox box(QMessageBox::Question, tr("File Changed on Disk"),
                    document.Modified()
                        ? tr("%1 was changed on disk by another program or window. Reload it "
                             "and lose the changes made here?")
                              .arg(Name_of(document))
                        : tr("%1 was changed on disk by another program or window. Reload it?")
                              .arg(Name_of(document)),
                    QMessageBox::NoButton, host_.Window());
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Keep This Version"), QMessageBox::RejectRole);
    reload->setObjectName("reload");
    keep->setObjectName("keep");
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == reload)
        reload_();
    else
        kept_ = Stamp_of(document.Path());
}

Disk_watch::Before_save Disk_watch::Ask_before_save() {
    const Document& document = host_.Doc();
    // A file deleted meanwhile is no one's change to keep: it is written anew.
    const Disk_stamp now = Stamp_of(document.Path());
    if (now == document.Stamp() || !now.exists) return Before_save::Write;
    const QScopedValueRollback asking(asking_, true);
    QMessageBox box(QMessageBox::Warning, tr("File Changed on Disk"),
                    tr("%1 was changed on disk by another program or window since the editor "
                       "read it. Saving here would overwrite that change.")
                        .arg(Name_of(document)),
                    QMessageBox::NoButton, host_.Window());
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* elsewhere = box.addButton(tr("Save &As…"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    reload->setObjectName("reload");
    overwrite->setObjectName("overwrite");
    elsewhere->setObjectName("save elsewhere");
    cancel->setObjectName("cancel");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite) return Before_save::Write;
    if (box.clickedButton() == elsewhere) return Before_save::Save_elsewhere;
    if (box.clickedButton() == reload) {
        reload_();
        return Before_save::Reloaded;
    }
    kept_ = now;  // told of already: not offered again while idle
    return Before_save::Cancel;
}

}  // namespace tuko::editor
