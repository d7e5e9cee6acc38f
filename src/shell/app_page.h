#pragma once

#include <QWebEnginePage>

namespace zanto::shell {

// The page of the window: it stays on its own origin. Navigation to any other address is refused
// (links leave ZANTO only through the trusted-link commands), and so is every new window.
class AppPage : public QWebEnginePage {
    Q_OBJECT

public:
    AppPage(QWebEngineProfile* profile, QObject* parent);

    // Whether `url` belongs to the page's own origin.
    static bool is_own(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace zanto::shell
