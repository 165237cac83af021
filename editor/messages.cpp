#include "editor/messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include "editor/file_causes.h"

namespace tuko::editor {

namespace {

// Their context in the translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Messages)
};

}  // namespace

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

QString Import_error_text(const std::string& english) {
    // The reader's messages with their numbers taken out, and ours for them.
    static const char* const known[][2] = {
        {R"(^level (\d+): no player$)",
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "level %1: no player")},
        {R"(^level (\d+): more than one player$)",
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "level %1: more than one player")},
        {R"(^level (\d+): a level of floor alone$)",
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "level %1: a level of floor alone")},
        {R"(^level (\d+): (\d+) x (\d+) does not fit the 7 x 6 interior$)",
         QT_TRANSLATE_NOOP("tuko::editor::Messages",
                           "level %1: %2 x %3 does not fit the 7 x 6 interior")},
        {R"(^level (\d+): the player stands on a goal, which a map file cannot hold$)",
         QT_TRANSLATE_NOOP("tuko::editor::Messages",
                           "level %1: the player stands on a goal, which a map file cannot hold")},
        {R"(^(.*) is no board character$)",
         QT_TRANSLATE_NOOP("tuko::editor::Messages", "%1 is no board character")},
    };
    const QString message = QString::fromStdString(english);
    for (const auto& [pattern, ours] : known) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(message);
        if (!match.hasMatch()) continue;
        QString text = QCoreApplication::translate("tuko::editor::Messages", ours);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) text = text.arg(match.captured(i));
        return text;
    }
    return message;
}

QString Collection_error_text(const QString& path, const Collection_error& error) {
    QString text = Words::tr("Cannot open %1: line %2: %3.")
                       .arg(QFileInfo(path).fileName())
                       .arg(error.line)
                       .arg(Import_error_text(error.reader_message));
    // What is wrong is not opened, and what is not opened a save would lose.
    text += " " + Words::tr("%n errors in all; nothing was opened.", nullptr, error.more + 1);
    return text;
}

}  // namespace tuko::editor
