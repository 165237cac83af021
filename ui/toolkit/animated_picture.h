#pragma once

#include <QMovie>
#include <QWidget>

namespace tuko::toolkit {

// An animated GIF drawn at the control's top-left corner, sized to it, looping
// for ever from its creation on, shown or not. Frames advance on a timer of the
// user-interface thread; transparent pixels show the parent's colour.
class Animated_picture : public QWidget {
  public:
    Animated_picture(QWidget* parent, const QString& file);

    QMovie& Movie() { return movie_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QMovie movie_;
};

}  // namespace tuko::toolkit
