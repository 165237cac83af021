// tuko: the game. Sets up the application, makes the main window and the
// about box, and runs the event loop until the main window has closed.
#include <QApplication>
#include <memory>

#include "form1.h"
#include "form2.h"
#include "toolkit/settings.h"

int main(int argc, char** argv) {
    tuko::toolkit::Keep_settings_untouched();
    QApplication Application(argc, argv);
    QApplication::setApplicationName("Tuko");
    QApplication::setWindowIcon(QIcon(":/icon.png"));

    auto form1 = std::make_unique<tuko::TForm1>();
    auto form2 = std::make_unique<tuko::TForm2>();

    form1->show();
    Application.exec();
    return 0;
}
