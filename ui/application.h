#pragma once

#include <QApplication>
#include <QByteArray>
#include <memory>

#include "ui/about_box.h"
#include "ui/main_window.h"

namespace tuko {

// The game's start-up, in one place for main() and for the tests that check it.

// The platform Qt is to run the game on, from the environment: X11 whenever
// the user has chosen none (QT_QPA_PLATFORM empty) and an X display is there
// (DISPLAY), also on a Wayland session, where XWayland honours window shapes
// and Wayland has none. An empty result leaves the choice to Qt.
QByteArray Platform_to_use(const QByteArray& chosen_platform, const QByteArray& x_display);

// The application object, made after what has to come before it: the
// platform, and Qt's settings kept away from the user's files. Names the
// application "Tuko" and gives it the game's icon.
std::unique_ptr<QApplication> Make_application(int& argc, char** argv);

// The game's two windows: the main window, then the about box, hidden.
struct Game_windows {
    Game_windows();
    // The main window is destroyed last: the about box belongs to it.
    std::unique_ptr<Main_window> Main;
    std::unique_ptr<About_box> About;
};

}  // namespace tuko
