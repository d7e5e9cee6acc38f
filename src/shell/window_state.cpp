/*
 * Writes a window's rectangle and maximised flag to an INI file and applies them again at the next
 * start; both directions share the same two keys.
 */
#include "shell/window_state.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace zanto::shell {
namespace {

// Any overlap with the usable area of one screen is enough, so a window hanging partly over an
// edge keeps its position.
bool is_on_a_screen(const QRect& geometry) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&geometry](const QScreen* screen) {
        return screen->availableGeometry().intersects(geometry);
    });
}

}  // namespace

void WindowState::restore(QWidget& window) const {
    const QSettings settings(file_, QSettings::IniFormat);
    const QRect saved = settings.value(QStringLiteral("geometry")).toRect();
    // With nothing stored, toRect() gives a null rectangle, which is not valid, and the window
    // keeps its own size.
    if (saved.isValid()) {
        if (is_on_a_screen(saved)) {
            window.setGeometry(saved);
        } else {
            window.resize(saved.size());
        }
    }
    if (settings.value(QStringLiteral("maximized")).toBool()) {
        // Or-ed in, so the other state flags the window has stay set.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void WindowState::save(const QWidget& window) const {
    QSettings settings(file_, QSettings::IniFormat);
    const bool maximized = window.isMaximized();
    // The size to come back to when the window is no longer maximised (or in full screen).
    const bool normal = !maximized && !window.isFullScreen();
    settings.setValue(QStringLiteral("geometry"),
                      normal ? window.geometry() : window.normalGeometry());
    settings.setValue(QStringLiteral("maximized"), maximized);
    settings.sync();
}

}  // namespace zanto::shell
