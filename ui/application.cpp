#include "application.h"

#include <QIcon>

#include "toolkit/settings.h"
#include "toolkit/timer.h"

namespace tuko {

QByteArray Platform_to_use(const QByteArray& chosen_platform, const QByteArray& x_display) {
    if (!chosen_platform.isEmpty()) return chosen_platform;
    if (!x_display.isEmpty()) return "xcb";
    return {};
}

std::unique_ptr<QApplication> Make_application(int& argc, char** argv) {
    const QByteArray platform = Platform_to_use(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    toolkit::Keep_settings_untouched();
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Tuko");
    QApplication::setWindowIcon(QIcon(":/icon.png"));
    toolkit::Quiet_at_rest();
    return application;
}

Game_windows::Game_windows()
    : Main(std::make_unique<Main_window>()), About(std::make_unique<About_box>()) {
    Main->About = About.get();
}

}  // namespace tuko
