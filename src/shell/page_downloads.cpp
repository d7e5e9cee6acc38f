#include "shell/page_downloads.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace zanto::shell {

PageDownloads::PageDownloads(QWebEngineProfile& profile, QWidget& window, PageBlobs& blobs)
    : window_(window), blobs_(blobs) {
    connect(&profile, &QWebEngineProfile::downloadRequested, this, &PageDownloads::ask_where);
}

// The engine cancels a request that is not accepted before this returns, so the dialog runs
// here, modal over the window; the window keeps painting meanwhile. Only the page's object URLs
// are saved: the page offers nothing else for download.
void PageDownloads::ask_where(QWebEngineDownloadRequest* request) {
    if (blobs_.take(request)) {
        return;
    }
    if (request->url().scheme() != QStringLiteral("blob")) {
        request->cancel();
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString suggested = QDir(folder).filePath(request->suggestedFileName());
    // The dialog asks before it replaces an existing file.
    const QString chosen = QFileDialog::getSaveFileName(&window_, dialog_title_, suggested);
    if (chosen.isEmpty()) {
        request->cancel();
        return;
    }
    const QFileInfo target(chosen);
    request->setDownloadDirectory(target.absolutePath());
    request->setDownloadFileName(target.fileName());
    request->accept();
}

}  // namespace zanto::shell
