#pragma once
// Which of the program's windows the X server shows in front: its stacking order of the screen's top windows (a
// window manager's frames, or the windows themselves without one). For tests on the xcb platform.
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace testsupport {

// The place of the window in the screen's stack, counted from the bottom: that of its frame under a window
// manager. None off the xcb platform, or where the X server does not know the window.
inline std::optional<int> XStackPlace(const QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The window's ancestor that is a child of the root window: the window itself, or the frame it sits in.
    xcb_window_t top = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            break;
        top = parent;
    }
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return std::nullopt;
    std::optional<int> place;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (children[i] == top)
            place = i;
    std::free(tree);
    return place;
}

// The X server shows `front` in front of `behind`.
inline bool XStackedAbove(const QWidget &front, const QWidget &behind)
{
    const std::optional<int> a = XStackPlace(front);
    const std::optional<int> b = XStackPlace(behind);
    return a && b && *a > *b;
}

} // namespace testsupport
