#include "shell/main_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "shell/app_identity.h"
#include "shell/close_requests.h"
#include "shell/window_config.h"

namespace zanto::shell {

MainWindow::MainWindow(QWebEnginePage& page, CloseRequests& close_requests,
                       WindowState window_state)
    : close_requests_(close_requests),
      window_state_(std::move(window_state)),
      view_(new QWebEngineView(this)) {
    setWindowTitle(QString::fromUtf8(kProductName.data(), kProductName.size()));
    resize(WindowConfig::kWidth, WindowConfig::kHeight);
    setMinimumSize(WindowConfig::kMinWidth, WindowConfig::kMinHeight);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, QColor::fromRgb(WindowConfig::kBackgroundRgb));
    setPalette(frame);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setPage(&page);

    window_state_.restore(*this);
    // A hidden window lays out its children only when shown; the page starts while the window is
    // hidden and should lay itself out at the size it will be shown at, not once more on reveal.
    layout->activate();
    connect(&close_requests_, &CloseRequests::close_now, this, &MainWindow::destroy_window);
}

void MainWindow::reveal() {
    show();
}

void MainWindow::take_focus() {
    raise();
    activateWindow();
}

void MainWindow::set_theme(Theme theme) {
    theme_ = theme;
    if (testAttribute(Qt::WA_WState_Created)) {
        apply_frame_theme(*this, theme_);
    }
}

void MainWindow::set_fullscreen(bool fullscreen) {
    if (fullscreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    }
}

void MainWindow::destroy_window() {
    if (destroying_) {
        return;
    }
    destroying_ = true;
    window_state_.save(*this);
    emit ending();
    close();
}

void MainWindow::bring_forward() {
    if (!isVisible()) {
        return;
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    take_focus();
}

bool MainWindow::event(QEvent* event) {
    // The theme hint belongs to the native window, which Qt may create anew (the web view asks for
    // an OpenGL one): every new native window gets it again.
    if (event->type() == QEvent::WinIdChange) {
        apply_frame_theme(*this, theme_);
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (destroying_) {
        event->accept();
        return;
    }
    event->ignore();
    close_requests_.request();
}

}  // namespace zanto::shell
