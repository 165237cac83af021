/*
 * Finds temporary files left beside a map and deletes them if the user agrees. The folder is
 * listed once, before the question, and that same list is shown, removed and checked for failures,
 * so nothing is deleted that the user was not shown.
 */
#include "editor/stale_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "editor/messages.h"

namespace tuko::editor {

namespace {

// Gives the free functions below a tr() that looks its texts up in the context of Messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Messages)
};

// A save writes its temporary file in well under a minute; one older than
// that is no save's any more.
constexpr int Stale_after_seconds = 60;

}  // namespace

QStringList Stale_temporaries(const QString& folder) {
    // The name the file library gives: "." + the program's name + "-XXXXXX".
    static const QRegularExpression ours(R"(^\.tuko-edit-[A-Za-z0-9]{6}$)");
    // One moment serves for all files: at 12:05:00 the limit is 12:04:00, so a file last written
    // at 12:03:59 is listed and one written at 12:04:00 is not.
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-Stale_after_seconds);
    QStringList found;
    // Names with a leading dot count as hidden on Unix and are left out unless Hidden is asked
    // for. The wildcard only narrows the listing; the expression then demands exactly six letters
    // or digits, so ".tuko-edit-a.txt" stays out.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({".tuko-edit-*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && ours.match(entry.fileName()).hasMatch() &&
            entry.lastModified() < stale)
            found << entry.absoluteFilePath();
    return found;
}

void Offer_to_remove_stale(QWidget* parent, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList stale = Stale_temporaries(folder);
    if (stale.isEmpty()) return;
    QStringList names;
    for (const QString& file : stale) names << QFileInfo(file).fileName();
    QMessageBox box(QMessageBox::Question, Words::tr("Files Left by a Save"),
                    List_text(Words::tr("The folder %1 holds %n temporary files that an "
                                        "editor's save left when it was cut short. Remove them?",
                                        nullptr, static_cast<int>(stale.size()))
                                  .arg(folder),
                              names, "\n"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(Words::tr("&Remove"));
    box.button(QMessageBox::No)->setText(Words::tr("&Keep"));
    // Enter keeps the files; below, any answer but Yes does the same.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
    QStringList failed;
    // A file that cannot be removed does not stop the rest; the failures are gathered and told
    // together.
    for (const QString& file : stale)
        if (!QFile::remove(file)) failed << QFileInfo(file).fileName();
    if (!failed.isEmpty())
        Show_list(
            parent, QMessageBox::Warning, Words::tr("Files Left by a Save"),
            Words::tr("%n files could not be removed:", nullptr, static_cast<int>(failed.size())),
            failed, "\n");
}

}  // namespace tuko::editor
