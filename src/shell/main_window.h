#pragma once

#include <QWidget>
#include <functional>

#include "shell/frame_theme.h"
#include "shell/window_state.h"

class QWebEngineView;
class QWebEnginePage;

namespace zanto::shell {

class CloseRequests;

// The one window, "main": the page's web view in a frame that starts hidden and dark. Its close
// button asks `close_requests` what to do; it goes away only through `destroy_window`, which
// saves its geometry and runs `on_destroyed` (the exit clean-up) first.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(QWebEnginePage& page, CloseRequests& close_requests, WindowState window_state,
               std::function<void()> on_destroyed);

    void reveal();
    void take_focus();
    void set_theme(Theme theme);
    void set_fullscreen(bool fullscreen);
    void destroy_window();
    // A second start asked for the window: shown windows come forward, a hidden one stays hidden
    // until its page shows it.
    void bring_forward();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    CloseRequests& close_requests_;
    WindowState window_state_;
    std::function<void()> on_destroyed_;
    QWebEngineView* view_;
    Theme theme_ = Theme::dark;
    bool destroying_ = false;
};

}  // namespace zanto::shell
