/*
 * Words the messages about files that would not open or save, and shortens long lists for a
 * message box. The error texts name the file without its folder and take the size limit from
 * Max_file_bytes, so they follow it when it changes. Other causes are put into words by
 * File_cause_text or Reader_cause_text.
 */
#include "editor/messages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "editor/file_causes.h"
#include "editor/reader_causes.h"

namespace tuko::editor {

namespace {

// Their context in the translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Messages)
};

}  // namespace

// A line end as separator also puts the intro and the closing note on lines of their own; with
// another one they are set off by a space. 13 items give the first ten and a note of 3 more.
QString List_text(const QString& intro, const QStringList& items, const QString& separator) {
    QString text = intro + (separator == "\n" ? "\n" : " ");
    text += items.mid(0, Items_shown).join(separator);
    if (items.size() > Items_shown)
        text += (separator == "\n" ? "\n" : " ") +
                Words::tr("…and %n more (all of them under Show Details).", nullptr,
                          static_cast<int>(items.size() - Items_shown));
    return text;
}

void Show_list(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& intro,
               const QStringList& items, const QString& separator) {
    QMessageBox box(icon, title, List_text(intro, items, separator), QMessageBox::Ok, parent);
    // Set just when items were left out: the note then points to Show Details, a button the box
    // has only with a detailed text.
    if (items.size() > Items_shown) box.setDetailedText(items.join("\n"));
    box.exec();
}

QString Open_error_text(const QString& path, const Document_error& error) {
    const QString name = QFileInfo(path).fileName();
    if (error.cause == Document_error::Too_large)
        return Words::tr("%1 is larger than the editor opens: up to %2 MiB, about %Ln levels.",
                         nullptr, static_cast<int>(Max_file_bytes / (Level_records * Record_bytes)))
            .arg(name)
            .arg(Max_file_bytes >> 20);
    return Words::tr("Cannot open %1: %2.")
        .arg(name, File_cause_text(path, QString::fromStdString(error.what())));
}

QString Save_error_text(const QString& path, const std::exception& error) {
    const auto* document_error = dynamic_cast<const Document_error*>(&error);
    if (document_error && document_error->cause == Document_error::Too_large)
        return Words::tr("%1 would be larger than the editor opens: up to %2 MiB.")
            .arg(QFileInfo(path).fileName())
            .arg(Max_file_bytes >> 20);
    return Words::tr("Cannot save %1: %2.")
        .arg(QFileInfo(path).fileName(),
             File_cause_text(path, QString::fromStdString(error.what())));
}

// error.more leaves out the error that is named, so 4 more make 5 in all.
QString Collection_error_text(const QString& path, const Collection_error& error) {
    QString text = Words::tr("Cannot open %1: line %2: %3.")
                       .arg(QFileInfo(path).fileName())
                       .arg(error.line)
                       .arg(Reader_cause_text(error.reader_message));
    // What is wrong is not opened, and what is not opened a save would lose.
    text += " " + Words::tr("%n errors in all; nothing was opened.", nullptr, error.more + 1);
    return text;
}

}  // namespace tuko::editor
