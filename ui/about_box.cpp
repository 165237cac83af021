#include "ui/about_box.h"

#include "ui/toolkit/guard.h"

namespace tuko {

About_box::About_box()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("О программе");
    setWindowIcon(QIcon(":/about-icon.png"));
    setFixedSize(397, 109);
    move(202, 134);
    // Closing hides it; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    Frame = new toolkit::Bevel(this, toolkit::Bevel::Frame);
    Frame->setGeometry(4, 4, 389, 70);
    Banner = new toolkit::Animated_picture(this, ":/banner.gif");
    Banner->move(10, 10);
    Banner_box = new toolkit::Bevel(this, toolkit::Bevel::Box);
    Banner_box->setGeometry(8, 8, 314, 62);

    Ok_button = new QPushButton("Ok", this);
    Ok_button->setGeometry(168, 80, 75, 25);
    Ok_button->setAutoDefault(true);  // Enter presses the focused button, as Space does
    connect(Ok_button, &QPushButton::clicked, this,
            [this] { toolkit::Guarded([this] { Ok_clicked(); }); });
    setFocusProxy(Ok_button);
}

void About_box::Ok_clicked() {
    hide();
}

}  // namespace tuko
