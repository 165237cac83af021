#include "ui/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/toolkit/settings.h"
#include "ui/toolkit/window_system.h"
#include "ui/window_icon.h"

namespace tuko {

QByteArray Platform_to_use(const QByteArray& chosen_platform, const QByteArray& x_display) {
    if (!chosen_platform.isEmpty()) return chosen_platform;
    if (!x_display.isEmpty()) return "xcb";
    return {};
}

std::unique_ptr<QApplication> Make_application(int& argc, char** argv) {
    const QByteArray platform = Platform_to_use(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    // On Wayland (no X display) Qt draws the title bar itself where the
    // desktop does not, unless the user has switched that off
    // (QT_WAYLAND_DISABLE_WINDOWDECORATION): the window is moved, minimized and
    // closed by it. Its maximize button cannot be switched off; the window
    // undoes a maximize (Main_window::changeEvent).
    toolkit::Keep_settings_untouched();
    toolkit::Send_window_updates_by_socket();
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Tuko");
    QApplication::setWindowIcon(Game_window_icon());
    // Qt's own texts (the file dialog's) in the user's language, where installed.
    auto* qt_texts = new QTranslator(application.get());
    if (qt_texts->load(QLocale(), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt_texts);
    toolkit::Quiet_at_rest();
    return application;
}

Game_windows::Game_windows()
    : Main(std::make_unique<Main_window>()), About(std::make_unique<About_box>()) {
    Main->Set_about_box(About.get());
}

}  // namespace tuko
