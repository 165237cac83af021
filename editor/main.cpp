// tuko-edit [FILE]: the level editor. Opens the map file (a name not yet on
// disk is a new file to be saved there), or starts with a new file of one
// empty level. Its texts follow the system's language.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "editor/editor_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The settings (recent files) live in the editor's own file, tuko/tuko-edit.conf.
    QApplication::setOrganizationName("tuko");
    QApplication::setApplicationName("tuko-edit");
    QApplication::setWindowIcon(QIcon(":/icon.png"));

    QTranslator qt_texts, editor_texts;
    if (qt_texts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_texts);
    if (editor_texts.load(QLocale(), "tuko-edit", "_", ":/i18n"))
        QApplication::installTranslator(&editor_texts);

    tuko::editor::Editor_window window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.Start_with(arguments.at(1));
    window.show();
    return application.exec();
}
