#include "support/desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// Last: the X headers define macros that Qt's own names would clash with.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace test_support {
namespace {

constexpr int waitMs = 5000;

QNativeInterface::QX11Application &x11()
{
    auto *application = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!application)
        qFatal("Not on an X server: start the test through run_on_desktop");
    return *application;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The X library keeps a record of every request sent until it reads the replies up to them,
// which it does only now and then: the record grows by kilobytes and falls back at random
// between two readings of the heap, unless the library catches up first.
void catchUpWithTheServer()
{
    XSync(x11().display(), 0);
}

void askWindowManager(xcb_connection_t *connection, xcb_window_t window, const char *request, uint32_t first,
                      uint32_t second)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, request);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// Qt may take a window for active as the window manager offers it the focus, a moment before the
// X server gives it the keyboard; a window closed in that moment would leave Qt's idea behind.
bool isActive(const QWidget &window)
{
    if (!window.windowHandle() || QGuiApplication::focusWindow() != window.windowHandle())
        return false;
    xcb_connection_t *connection = x11().connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return focus && focus->focus == xcb_window_t(window.winId());
}

} // namespace

bool waitUntilActive(const QWidget &window)
{
    return QTest::qWaitFor([&] { return isActive(window); }, waitMs);
}

void visitModalWindow(const std::function<void()> &open, const std::function<void(QWidget &)> &close)
{
    const QDeadlineTimer deadline(waitMs);
    QPointer<QWidget> closing;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (deadline.hasExpired()) {
            ADD_FAILURE() << (closing ? "the window stayed open" : "no modal window became active");
            watch.stop();
            if (modal)
                modal->hide();
        } else if (!closing && modal && isActive(*modal)) {
            closing = modal;
            close(*modal);
        }
    });
    watch.start();
    open();
}

void pointAndClick(QWidget *widget, QPoint place)
{
    QTest::mouseMove(widget, place);
    QTest::mouseClick(widget, Qt::LeftButton, {}, place);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

void closeByWindowManager(const QWidget &window)
{
    // The second number says the request comes from a person, not from the program itself.
    askWindowManager(x11().connection(), xcb_window_t(window.winId()), "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
}

double desktopHeapGrowthPerRun(const std::function<void()> &job)
{
    return heapGrowthPerRun(job, {100, 300, flatDesktopHeapBytesPerRun, catchUpWithTheServer});
}

} // namespace test_support
