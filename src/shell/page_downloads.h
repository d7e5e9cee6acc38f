#pragma once

#include <QObject>

class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWidget;

namespace zanto::shell {

// The page's own downloads (a recovery-key file, later backups and profile files): each asks
// where to save it, in a dialog over the window that starts at the suggested name. An existing
// file is replaced only when the user confirms; a cancel writes nothing.
class PageDownloads : public QObject {
    Q_OBJECT

public:
    PageDownloads(QWebEngineProfile& profile, QWidget& window);

private:
    void ask_where(QWebEngineDownloadRequest* request);

    QWidget& window_;
};

}  // namespace zanto::shell
