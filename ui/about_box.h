#pragma once

#include <QPushButton>
#include <QWidget>

#include "ui/toolkit/animated_picture.h"
#include "ui/toolkit/bevel.h"

namespace tuko {

// The about box: the animated banner and an Ok button. Hiding itself is all it
// does; it lives for the whole run.
class About_box : public QWidget {
  public:
    About_box();

    toolkit::Bevel* Frame;
    toolkit::Animated_picture* Banner;
    toolkit::Bevel* Banner_box;
    QPushButton* Ok_button;

    void Ok_clicked();
};

}  // namespace tuko
