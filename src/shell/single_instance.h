#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <filesystem>

namespace zanto::shell {

// Only one ZANTO runs per application-data folder: two would overwrite each other's saved state.
// The first holds a lock file and a local socket in that folder (readable by the user alone); a
// later start asks it through the socket to bring its window forward, and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const std::filesystem::path& data_dir, QObject* parent = nullptr);

    // True when this process is the only instance; it then listens for later starts.
    bool acquire();
    // From a later start: asks the running instance to show its window.
    void notify_running_instance() const;

signals:
    void show_requested();

private:
    QString socket_path_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace zanto::shell
