#include "editor/languages.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tuko::editor {

namespace {

void Install(QCoreApplication& application, const QString& name, const QString& folder,
             const QLocale& locale = QLocale()) {
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, "_", folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void Install_translations(QCoreApplication& application) {
    Install(application, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The last one installed is asked first: the user's language over the
    // English plural forms.
    Install(application, "tuko-edit", ":/i18n", QLocale(QLocale::English));
    Install(application, "tuko-edit", ":/i18n");
}

}  // namespace tuko::editor
