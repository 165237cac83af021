/*
 * Puts every edit between the end of a play-test and a refresh of the window, and builds actions
 * that the window owns and whose handlers run through Guarded.
 */
#include "editor/window_host.h"

#include "ui/toolkit/guard.h"

namespace tuko::editor {

void Window_host::Edit(const std::function<void()>& edit) {
    Stop_play();
    edit();
    Refresh();
}

QAction* Window_host::Action(const char* name, const QString& text, const QKeySequence& keys,
                             std::function<void()> handler) {
    auto* a = new QAction(text, Window());
    a->setObjectName(name);
    if (!keys.isEmpty()) a->setShortcut(keys);
    QObject::connect(a, &QAction::triggered, a, [handler] { toolkit::Guarded(handler); });
    return a;
}

}  // namespace tuko::editor
