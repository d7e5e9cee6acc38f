#include "shell/opener_scope.h"

#include <QUrl>

#include "desktop/trusted_links.h"

namespace zanto::shell {
namespace {

QUrl parsed(std::string_view address) {
    return QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())),
                QUrl::StrictMode)
        .adjusted(QUrl::NormalizePathSegments);
}

bool is_plain_https(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() &&
           url.port() == -1 && !url.host().isEmpty();
}

bool is_below(const QUrl& url, const QUrl& prefix) {
    return url.host() == prefix.host() && url.path().startsWith(prefix.path());
}

}  // namespace

bool is_in_opener_scope(const QString& address) {
    const QUrl url = QUrl(address, QUrl::StrictMode).adjusted(QUrl::NormalizePathSegments);
    if (!is_plain_https(url)) {
        return false;
    }
    for (const auto& link : desktop::trusted_links()) {
        if (url == parsed(link.url)) {
            return true;
        }
    }
    for (const auto prefix : desktop::opener_scope_prefixes()) {
        if (is_below(url, parsed(prefix))) {
            return true;
        }
    }
    return false;
}

}  // namespace zanto::shell
