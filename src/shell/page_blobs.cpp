#include "shell/page_blobs.h"

#include <QDir>
#include <QFile>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <utility>

namespace zanto::shell {
namespace {

constexpr const char* kUnreadable = "Die gewählte Datei konnte nicht gelesen werden.";

core::Result<std::string> read_and_remove(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return core::fail(kUnreadable);
    }
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    const qint64 read = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    file.remove();
    if (read != static_cast<qint64>(bytes.size())) {
        return core::fail(kUnreadable);
    }
    return bytes;
}

}  // namespace

PageBlobs::PageBlobs(QWebEnginePage& page, QString folder, QObject* parent)
    : QObject(parent), page_(page), folder_(std::move(folder)) {
    // A copy left by a window that ended while it read goes now.
    QDir(folder_).removeRecursively();
}

void PageBlobs::read(const QUrl& url, Done done) {
    if (!QDir().mkpath(folder_)) {
        done(core::fail(kUnreadable));
        return;
    }
    waiting_.insert_or_assign(url.toString(), std::move(done));
    page_.download(url);
}

bool PageBlobs::take(QWebEngineDownloadRequest* request) {
    auto found = waiting_.extract(request->url().toString());
    if (!found) {
        return false;
    }
    request->setDownloadDirectory(folder_);
    request->setDownloadFileName(QStringLiteral("chosen-%1").arg(next_file_++));
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this,
            [this, request, done = std::move(found.mapped())]() mutable {
                if (request->isFinished()) {
                    finish(*request, std::move(done));
                }
            });
    request->accept();
    return true;
}

void PageBlobs::finish(QWebEngineDownloadRequest& request, Done done) {
    const QString path = QDir(request.downloadDirectory()).filePath(request.downloadFileName());
    if (request.state() != QWebEngineDownloadRequest::DownloadCompleted) {
        QFile::remove(path);
        done(core::fail(kUnreadable));
        return;
    }
    done(read_and_remove(path));
}

}  // namespace zanto::shell
