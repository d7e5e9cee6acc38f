#include "shell/page_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <memory>
#include <string>
#include <utility>

namespace zanto::shell {
namespace {

constexpr const char* kChannelScriptPath = "/qwebchannel.js";

QByteArray read_channel_script() {
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!script.open(QIODevice::ReadOnly)) {
        return {};
    }
    return script.readAll();
}

// Qt 6.4 offers no way to add response headers to a custom scheme's answer, but it writes the
// content type into the response head as a header line of its own and lower-cases it. A policy
// line after the content type therefore arrives as a header of its own; our policy is all
// lower-case and one line, so it arrives exactly as written.
QByteArray content_type_with_policy(std::string_view content_type, const std::string& policy) {
    return QByteArray(content_type.data(), static_cast<qsizetype>(content_type.size())) +
           "\ncontent-security-policy: " + QByteArray::fromStdString(policy);
}

void reply(QWebEngineUrlRequestJob* job, const QByteArray& content_type, QByteArray body) {
    auto* buffer = new QBuffer(job);
    buffer->setData(std::move(body));
    job->reply(content_type, buffer);
}

// A held answer's bytes, read where they are: a decrypted backup is not copied to be sent. The
// engine reads the body on a thread of its own; nothing else touches the text meanwhile.
class AnswerBody : public QBuffer {
public:
    AnswerBody(std::shared_ptr<const std::string> text, QObject* parent)
        : QBuffer(parent), text_(std::move(text)) {
        setData(QByteArray::fromRawData(text_->data(), static_cast<qsizetype>(text_->size())));
    }

private:
    std::shared_ptr<const std::string> text_;
};

}  // namespace

QUrl page_origin() {
    return QUrl(QStringLiteral("zanto://app"));
}

QUrl page_url() {
    return QUrl(QStringLiteral("zanto://app/index.html"));
}

void register_page_scheme() {
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

PageSchemeHandler::PageSchemeHandler(const WebFiles& files, HeldAnswers& answers, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent),
      files_(files),
      answers_(answers),
      channel_script_(read_channel_script()) {}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    if (url.host() != page_origin().host()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QString path = url.path();
    if (path.startsWith(QLatin1String(HeldAnswers::kPathPrefix))) {
        serve_answer(job, path);
        return;
    }
    if (path == QLatin1String(kChannelScriptPath)) {
        reply(job, content_type_of(kChannelScriptPath).data(), channel_script_);
        return;
    }
    auto response = files_.serve(path.toStdString());
    if (!response) {
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    const QByteArray content_type =
        response->policy ? content_type_with_policy(response->content_type, *response->policy)
                         : QByteArray(response->content_type.data(),
                                      static_cast<qsizetype>(response->content_type.size()));
    reply(job, content_type, QByteArray::fromStdString(response->body));
}

void PageSchemeHandler::serve_answer(QWebEngineUrlRequestJob* job, const QString& path) {
    // Only a request of the page's own origin gets it; every other origin is refused.
    if (job->initiator() != page_origin() || job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto text = answers_.take(path);
    if (!text) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply("text/plain; charset=utf-8", new AnswerBody(std::move(text), job));
}

}  // namespace zanto::shell
