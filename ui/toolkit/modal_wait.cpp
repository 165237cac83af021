#include "ui/toolkit/modal_wait.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

namespace tuko::toolkit {

namespace {

class Hide_watch : public QObject {
  public:
    Hide_watch(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Minimizing sends a Hide event too, but leaves the window visible.
        if (event->type() == QEvent::Hide && !window_.isVisible()) loop_.quit();
        return false;
    }

  private:
    QWidget& window_;
    QEventLoop& loop_;
};

}  // namespace

void Show_in_front(QWidget* box, QWidget* owner) {
    // Qt names the owner to the window manager (WM_TRANSIENT_FOR) for a
    // window of the dialog type only.
    Q_ASSERT(box->windowType() == Qt::Dialog);
    box->winId();
    owner->winId();
    box->windowHandle()->setTransientParent(owner->windowHandle());
    box->show();
    box->raise();
    box->activateWindow();
}

void Wait_until_hidden(QWidget* window) {
    if (!window->isVisible()) return;
    QEventLoop loop;
    Hide_watch watch(*window, loop);
    window->installEventFilter(&watch);
    loop.exec();
    window->removeEventFilter(&watch);
}

}  // namespace tuko::toolkit
