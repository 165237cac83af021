#include "ui/about_box.h"

#include <QPushButton>

#include "ui/toolkit/animated_picture.h"
#include "ui/toolkit/fixed_size.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/sunken_frame.h"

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
    // Modal for the window manager too (_NET_WM_STATE_MODAL): none hides it
    // alone and leaves the main window without input.
    setWindowModality(Qt::ApplicationModal);

    auto* frame = new toolkit::Sunken_frame(this, toolkit::Sunken_frame::Etched);
    frame->setObjectName("frame");
    frame->setGeometry(4, 4, 389, 70);
    auto* banner = new toolkit::Animated_picture(this, ":/banner.gif");
    banner->setObjectName("banner");
    banner->move(10, 10);
    auto* banner_box = new toolkit::Sunken_frame(this, toolkit::Sunken_frame::Box);
    banner_box->setObjectName("banner_box");
    banner_box->setGeometry(8, 8, 314, 62);

    auto* ok_button = new QPushButton("Ok", this);
    ok_button->setObjectName("ok_button");
    ok_button->setGeometry(168, 80, 75, 25);
    ok_button->setAutoDefault(true);  // Enter presses the focused button, as Space does
    connect(ok_button, &QPushButton::clicked, this,
            [this] { toolkit::Guarded([this] { Ok_clicked(); }); });
    setFocusProxy(ok_button);
    toolkit::Keep_fixed_size_across_scales(this);
}

void About_box::Ok_clicked() {
    hide();
}

}  // namespace tuko
