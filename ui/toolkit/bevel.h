#pragma once

#include <QWidget>

namespace tuko::toolkit {

// A lowered bevel: an etched frame (Frame) or a sunken box (Box), drawn in the
// palette's shadow and highlight colours.
class Bevel : public QWidget {
  public:
    enum Shape { Frame, Box };
    Bevel(QWidget* parent, Shape shape);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shape shape_;
};

}  // namespace tuko::toolkit
