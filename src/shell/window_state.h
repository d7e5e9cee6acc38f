#pragma once

#include <QString>

class QWidget;

namespace zanto::shell {

// Keeps the window's size, position and maximised state from one run to the next, and nothing
// else: visibility belongs to the page, full screen to the page's own setting.
class WindowState {
public:
    explicit WindowState(QString file) : file_(std::move(file)) {}

    // Before the window is first shown. A position on no screen that exists now is dropped, so
    // the window never comes back out of sight.
    void restore(QWidget& window) const;
    void save(const QWidget& window) const;

private:
    QString file_;
};

}  // namespace zanto::shell
