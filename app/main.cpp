// tuko: the game. Sets up the application, makes the main window and the
// about box, and runs the event loop until the main window has closed.
#include "ui/application.h"

int main(int argc, char** argv) {
    auto application = tuko::Make_application(argc, argv);
    tuko::Game_windows windows;
    windows.Main->show();
    application->exec();
    return 0;
}
