#pragma once

#include <QPushButton>
#include <QWidget>

#include "toolkit/animated_picture.h"
#include "toolkit/bevel.h"

namespace tuko {

// The about box: the animated banner and an Ok button. Hiding itself is all it
// does; it lives for the whole run.
class TForm2 : public QWidget {
  public:
    TForm2();

    toolkit::Bevel* Bevel1;
    toolkit::Animated_picture* RxGIFAnimator1;
    toolkit::Bevel* Bevel2;
    QPushButton* Button1;

    void Button1Click();
};

}  // namespace tuko
