#include "modal_wait.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace tuko::toolkit {

namespace {

class Hide_watch : public QObject {
  public:
    explicit Hide_watch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

  private:
    QEventLoop& loop_;
};

}  // namespace

void Wait_until_hidden(QWidget* window) {
    if (!window->isVisible()) return;
    QEventLoop loop;
    Hide_watch watch(loop);
    window->installEventFilter(&watch);
    loop.exec();
    window->removeEventFilter(&watch);
}

}  // namespace tuko::toolkit
