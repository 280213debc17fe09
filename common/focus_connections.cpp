#include "common/focus_connections.h"

#include <QGuiApplication>
#include <QWindow>

namespace common {

void dropStaleFocusConnections(QObject *owner)
{
    // Raised after Qt connected the newly active window; the one now active keeps its connection.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, owner, [] {
        const QWindow *active = QGuiApplication::focusWindow();
        for (QWindow *window : QGuiApplication::allWindows()) {
            if (window == active)
                continue;
            // Qt makes the connection by name, to a private slot: only the same names undo it,
            // and they undo nothing else.
            QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject *)), qGuiApp,
                                SLOT(_q_updateFocusObject(QObject *)));
        }
    });
}

} // namespace common
