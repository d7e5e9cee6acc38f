#pragma once

#include <QObject>
#include <QString>
#include <utility>

#include "shell/page_blobs.h"

class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWidget;

namespace zanto::shell {

// The page's own downloads (a recovery-key file, later backups and profile files): each asks
// where to save it, in a dialog over the window that starts at the suggested name. The downloads
// that read a chosen file into the window go to the page's blobs instead. An existing
// file is replaced only when the user confirms; a cancel writes nothing.
class PageDownloads : public QObject {
    Q_OBJECT

public:
    PageDownloads(QWebEngineProfile& profile, QWidget& window, PageBlobs& blobs);

    // The page gives the dialog its title in the page's language whenever that changes, so a
    // download asks nothing of the page; until then it is German, the page's first language.
    void set_dialog_title(QString title) { dialog_title_ = std::move(title); }

private:
    void ask_where(QWebEngineDownloadRequest* request);

    QWidget& window_;
    PageBlobs& blobs_;
    QString dialog_title_ = QStringLiteral("Datei speichern");
};

}  // namespace zanto::shell
