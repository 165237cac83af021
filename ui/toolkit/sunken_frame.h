#pragma once

#include <QWidget>

namespace tuko::toolkit {

// A sunken frame, as QFrame's Sunken shadow draws one: an etched line round
// the widget (Etched) or a sunken panel (Box), drawn in the palette's dark and
// light colours.
class Sunken_frame : public QWidget {
  public:
    enum Shape { Etched, Box };
    Sunken_frame(QWidget* parent, Shape shape);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shape shape_;
};

}  // namespace tuko::toolkit
