#include "shell/app_page.h"

#include <QColor>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "shell/page_scheme.h"
#include "shell/window_config.h"

namespace zanto::shell {
namespace {

// The page has its own interface scale; the engine's own zoom by control and mouse wheel would
// stack on top of it. Cancelling the wheel event's default action stops only the zoom: the page
// still receives the event. It runs in a world of its own, apart from the page's scripts.
constexpr const char* kNoWheelZoom =
    "window.addEventListener('wheel', (event) => { if (event.ctrlKey) event.preventDefault(); }, "
    "{ capture: true, passive: false });";

QWebEngineScript no_wheel_zoom_script() {
    QWebEngineScript script;
    script.setName(QStringLiteral("no-wheel-zoom"));
    script.setSourceCode(QString::fromLatin1(kNoWheelZoom));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

}  // namespace

AppPage::AppPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    setBackgroundColor(QColor::fromRgb(WindowConfig::kBackgroundRgb));
    scripts().insert(no_wheel_zoom_script());
    // Replies are spoken when they arrive, long after the click that asked for them: the engine
    // would refuse that playback without a fresh user gesture.
    settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
}

bool AppPage::is_own(const QUrl& url) {
    const QUrl origin = page_origin();
    return url.scheme() == origin.scheme() && url.host() == origin.host() &&
           url.port() == origin.port();
}

bool AppPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    return is_own(url);
}

QWebEnginePage* AppPage::createWindow(WebWindowType) {
    return nullptr;
}

}  // namespace zanto::shell
