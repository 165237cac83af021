// tuko: the game. Sets up the application, makes the main window and the
// about box, and runs the event loop until the main window has closed.
#include <QApplication>
#include <memory>

#include "main_window.h"
#include "about_box.h"
#include "toolkit/settings.h"

int main(int argc, char** argv) {
    tuko::toolkit::Keep_settings_untouched();
    QApplication Application(argc, argv);
    QApplication::setApplicationName("Tuko");
    QApplication::setWindowIcon(QIcon(":/icon.png"));

    auto main_window = std::make_unique<tuko::Main_window>();
    auto about_box = std::make_unique<tuko::About_box>();
    main_window->About = about_box.get();

    main_window->show();
    Application.exec();
    return 0;
}
