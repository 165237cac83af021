/*
 * Builds the about box that TForm1::About1Click shows and waits on. The constructor publishes the
 * window through Form2, and the button's click, passed through toolkit::Guarded, hides it.
 */
#include "form2.h"

#include "forms.h"
#include "toolkit/guard.h"

namespace tuko {

// Null until a TForm2 is constructed, which has to happen before About1Click uses it.
TForm2* Form2 = nullptr;

TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    Form2 = this;
    setWindowTitle("О программе");
    setWindowIcon(QIcon(":/about-icon.png"));
    setFixedSize(397, 109);
    move(202, 134);
    // Closing hides it; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    Bevel1 = new toolkit::Bevel(this, toolkit::Bevel::Frame);
    Bevel1->setGeometry(4, 4, 389, 70);
    RxGIFAnimator1 = new toolkit::Animated_picture(this, ":/banner.gif");
    RxGIFAnimator1->move(10, 10);
    Bevel2 = new toolkit::Bevel(this, toolkit::Bevel::Box);
    Bevel2->setGeometry(8, 8, 314, 62);

    Button1 = new QPushButton("Ok", this);
    Button1->setGeometry(168, 80, 75, 25);
    Button1->setAutoDefault(true);  // Enter presses the focused button, as Space does
    connect(Button1, &QPushButton::clicked, this,
            [this] { toolkit::Guarded([this] { Button1Click(); }); });
    setFocusProxy(Button1);
}

// Hiding is also what ends the wait in About1Click and gives the main window back to the user.
void TForm2::Button1Click() {
    hide();
}

}  // namespace tuko
