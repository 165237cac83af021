#include "ui/toolkit/window_system.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPixmapCache>
#include <QWidget>

namespace tuko::toolkit {

namespace {

xcb_connection_t* X11_connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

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
