/*
 * Writes the wanted theme as a text property on the native X11 window, where the window manager
 * can read it. The property's name and type are first turned into atoms, each at the cost of a
 * round trip to the X server.
 */
#include "shell/frame_theme.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace zanto::shell {
namespace {

// The 0 asks the server to create the atom if it does not exist yet. The reply belongs to the
// caller and is released with free(), which accepts null.
xcb_atom_t intern(xcb_connection_t* connection, std::string_view name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply != nullptr) {
        atom = reply->atom;
    }
    std::free(reply);
    return atom;
}

}  // namespace

void apply_frame_theme(QWidget& window, Theme theme) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // Other platforms (the offscreen one among them) have no X connection.
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t variant = intern(connection, "_GTK_THEME_VARIANT");
    const xcb_atom_t utf8 = intern(connection, "UTF8_STRING");
    const std::string_view value = theme == Theme::dark ? "dark" : "light";
    // Format 8 means single bytes, so the length is the character count, 4 or 5, without a
    // terminator.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), variant, utf8, 8,
                        static_cast<std::uint32_t>(value.size()), value.data());
    // xcb buffers requests; without the flush the change could sit unsent.
    xcb_flush(connection);
}

}  // namespace zanto::shell
