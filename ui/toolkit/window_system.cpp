#include "ui/toolkit/window_system.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QWidget>

namespace tuko::toolkit {

namespace {

xcb_connection_t* X11_connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Watches the X events of one window for its adoption, then goes.
class Adoption_watch : public QObject, public QAbstractNativeEventFilter {
  public:
    Adoption_watch(QWidget* window, std::function<void()> adopted)
        : QObject(window),
          window_id_(static_cast<xcb_window_t>(window->winId())),
          adopted_(std::move(adopted)) {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!adopted_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        bool ours = false;
        if (kind == XCB_REPARENT_NOTIFY)
            ours =
                reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window_id_;
        else if (kind == XCB_MAP_NOTIFY)
            ours = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_id_;
        if (ours) {
            const auto adopted = std::move(adopted_);
            adopted_ = nullptr;
            adopted();
            deleteLater();
        }
        return false;  // Qt handles the event as ever
    }

  private:
    xcb_window_t window_id_;
    std::function<void()> adopted_;
};

}  // namespace

void When_adopted(QWidget* window, std::function<void()> adopted) {
    if (!X11_connection()) {
        adopted();
        return;
    }
    new Adoption_watch(window, std::move(adopted));
}

void Send_to_window_system() {
    if (xcb_connection_t* connection = X11_connection()) xcb_flush(connection);
}

void Set_icon_name(QWidget* window, const QString& name) {
    window->setWindowIconText(name);
    xcb_connection_t* connection = X11_connection();
    if (!connection) return;
    const QByteArray latin1 = name.toLatin1();  // the property's type STRING is Latin-1
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, latin1.size(), latin1.constData());
    xcb_flush(connection);
}

void Send_window_updates_by_socket() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void Quiet_at_rest() {
    QPixmapCache::setCacheLimit(0);
}

}  // namespace tuko::toolkit
