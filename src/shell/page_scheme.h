#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include "shell/held_answers.h"
#include "shell/web_files.h"

namespace zanto::shell {

// The page's own origin. Its scheme is registered as secure, so the page is a secure context with
// a stable origin of its own (its local storage lives under it), and nothing else is served there.
inline constexpr const char* kPageScheme = "zanto";
QUrl page_origin();
QUrl page_url();

// Must run before the application object exists.
void register_page_scheme();

// Answers every request of the page from the embedded files, with the content security policy on
// each page, and serves Qt's own web channel script, which the page loads before it connects, and
// the long answers the bridge holds for the page, to the page alone.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    PageSchemeHandler(const WebFiles& files, HeldAnswers& answers, QObject* parent);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    void serve_answer(QWebEngineUrlRequestJob* job, const QString& path);

    const WebFiles& files_;
    HeldAnswers& answers_;
    QByteArray channel_script_;
};

}  // namespace zanto::shell
