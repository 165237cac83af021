#pragma once

#include <QWidget>

namespace tuko {

// The about box: the animated banner and an Ok button. Hiding itself is all it
// does; it lives for the whole run. Its parts carry object names ("banner",
// "ok_button", ...) for the tests.
class About_box : public QWidget {
  public:
    About_box();

    void Ok_clicked();
};

}  // namespace tuko
