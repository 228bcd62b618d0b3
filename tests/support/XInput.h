#pragma once
// The user's keyboard and mouse on a real X display: keys and clicks go to the X server (xdotool's fake input), which
// delivers them as it delivers the user's, to the window that has its keyboard focus or lies under the pointer.
// For tests on the xcb platform with xdotool installed.
#include "support/WindowSystemLimit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace testsupport {

// The test runs on the xcb platform and xdotool is there to type and click.
inline bool XInputAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Skips the test where it cannot type or click through the X server; in CI (CI=true), where every display test
// must run, fails it.
#define REQUIRE_X_INPUT()                                                                                              \
    if (!testsupport::XInputAvailable()) {                                                                             \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                       \
            FAIL() << "runs on the xcb platform with xdotool installed (scripts/install-deps.sh installs it)";         \
        GTEST_SKIP() << "runs on the xcb platform with xdotool installed";                                             \
    }

// The window the X server sends the keys to.
inline xcb_window_t XFocus()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return XCB_NONE;
    xcb_connection_t *connection = x11->connection();
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection),
                                                                   nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

// The X server's number for the name of a property or a message ("WM_PROTOCOLS").
inline xcb_atom_t XAtom(const char *name)
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The title bar's close box: the window manager's request to close the window (WM_PROTOCOLS with
// WM_DELETE_WINDOW), sent through the X server as a window manager sends it. The program takes it once its event
// loop runs again.
inline void UserCloseBox(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "the test runs on the xcb platform";
    xcb_connection_t *connection = x11->connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = XAtom("WM_PROTOCOLS");
    message.data.data32[0] = XAtom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// Keys typed on the keyboard, as the X server delivers them to the window with its keyboard focus ("alt+f").
inline void TypeOnKeyboard(const char *keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
    // The event loop runs meanwhile: the keys reach the program while xdotool still waits on the X server.
    ASSERT_TRUE(QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, kWindowSystemLimitMs))
        << "xdotool did not end";
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

// The user's click with the left mouse button at `at` of `widget` (its middle when not given): the X server moves
// the pointer there and presses and releases the button, and the program takes the events from the server as it
// takes the user's once its event loop runs again.
inline void UserClick(const QWidget *widget, std::optional<QPoint> at = std::nullopt)
{
    ASSERT_TRUE(widget && widget->isVisible()) << "nothing shown to click";
    // Where the window is now: what the X server (a window manager's placement among it) has told so far.
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    const QPoint screen = widget->mapToGlobal(at.value_or(widget->rect().center()));
    // A move with --sync waits for the pointer to move: one already on the spot (the same button clicked again)
    // is first moved a pixel away, or the wait would last xdotool's own time limit.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(screen.x() + 1), QString::number(screen.y() + 1)});
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.x()),
                   QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(xdotool.waitForFinished(kWindowSystemLimitMs) && xdotool.exitCode() == 0)
        << "xdotool: " << xdotool.readAllStandardError().toStdString();
}

// The user's click on the window's button of that name that shows and is enabled; a failure when none does.
inline void UserClick(const QWidget &window, const char *button)
{
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>(QLatin1String(button)))
        if (b->isVisible() && b->isEnabled())
            return UserClick(b);
    ADD_FAILURE() << "no button " << button << " to click in " << window.objectName().toStdString();
}

} // namespace testsupport
