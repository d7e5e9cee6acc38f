#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <string>

#include "core/result.h"

class QWebEngineDownloadRequest;
class QWebEnginePage;

namespace zanto::shell {

// Reads an object URL of the page, a file the user chose there, into the window without the web
// channel, which copies every message whole at several steps in both processes: a backup of
// 270 MiB took seconds. The engine saves the object's bytes as a download into a folder of the
// window's own, and the window reads the file and removes it at once. Only chosen files come
// this way; they are on the disk already, so their copy puts nothing there that was not.
class PageBlobs : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(core::Result<std::string>)>;

    PageBlobs(QWebEnginePage& page, QString folder, QObject* parent);

    // Reads the page's object URL `url`; `done` gets its bytes, or why they could not be read.
    void read(const QUrl& url, Done done);

    // Takes the download the engine started for a read; false for every other download.
    bool take(QWebEngineDownloadRequest* request);

private:
    void finish(QWebEngineDownloadRequest& request, Done done);

    QWebEnginePage& page_;
    QString folder_;
    // The reads whose downloads have not begun, by their object URL.
    std::map<QString, Done> waiting_;
    unsigned next_file_ = 0;
};

}  // namespace zanto::shell
