#pragma once

class QWidget;

namespace zanto::shell {

enum class Theme { light, dark };

// Asks the window manager to draw the window's frame and title bar light or dark. On X11 that is
// the frame theme hint that GNOME and KDE follow; elsewhere the system's frame stays as it is.
void apply_frame_theme(QWidget& window, Theme theme);

}  // namespace zanto::shell
