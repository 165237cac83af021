/*
 * Asks and tells the X server what Qt's own calls leave out, over the connection Qt already holds.
 * X11_connection gives null without an application or on another platform, and each caller checks
 * it before it sends a request. Atom and Property wait for the server's reply, so
 * Shape_needs_configure costs several round trips. The event watch lives from When_adopted until
 * the first matching event or the end of its window. The last two functions set process-wide state
 * and need no connection.
 */
#include "ui/toolkit/window_system.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace tuko::toolkit {

namespace {

xcb_connection_t* X11_connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Watches the X events of one window for its adoption, then goes.
class Adoption_watch : public QObject, public QAbstractNativeEventFilter {
  public:
    // winId() creates the native window, so its id is known before any event for it arrives. The
    // window owns the watch, and the base class takes the filter out when the watch is destroyed.
    Adoption_watch(QWidget* window, std::function<void()> adopted)
        : QObject(window),
          window_id_(static_cast<xcb_window_t>(window->winId())),
          adopted_(std::move(adopted)) {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!adopted_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client: 0x95 becomes 0x15, which is
        // ReparentNotify.
        const int kind = event->response_type & ~0x80;
        bool ours = false;
        if (kind == XCB_REPARENT_NOTIFY)
            ours =
                reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window_id_;
        else if (kind == XCB_MAP_NOTIFY)
            ours = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_id_;
        if (ours) {
            // Emptied before the call: if the handler lets further X events in, the test at the
            // top drops them, so it cannot run twice.
            const auto adopted = std::move(adopted_);
            adopted_ = nullptr;
            adopted();
            // Not a plain delete: this object's own method is still running.
            deleteLater();
        }
        return false;  // Qt handles the event as ever
    }

  private:
    xcb_window_t window_id_;
    std::function<void()> adopted_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    // No reply means an error; the None atom then makes Property come back empty.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A window property of 32-bit items, or its text: empty if it has none.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name) {
    // The length counts 32-bit units, so at most 1024 bytes are read.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_ANY, 0, 256), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

}  // namespace

bool Shape_needs_configure() {
    xcb_connection_t* connection = X11_connection();
    if (!connection) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray check =
        Property(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"));
    // One window id is four bytes; an absent property has size zero and ends here.
    if (check.size() != 4) return false;
    const auto wm = *reinterpret_cast<const xcb_window_t*>(check.constData());
    // It names itself "Metacity (Marco)".
    if (!Property(connection, wm, Atom(connection, "_NET_WM_NAME")).contains("Marco")) return false;
    // Compositing: the compositing manager's selection of the screen (the
    // first, whose root is asked above) has an owner.
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, Atom(connection, "_NET_WM_CM_S0")),
        nullptr);
    const bool compositing = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return compositing;
}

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
    // A value already in the environment stands, even an empty one.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void Quiet_at_rest() {
    QPixmapCache::setCacheLimit(0);
}

}  // namespace tuko::toolkit
