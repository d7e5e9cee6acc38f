#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace zanto::shell {
namespace {

constexpr int kConnectTimeoutMs = 2000;

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& data_dir, QObject* parent)
    : QObject(parent),
      socket_path_(QString::fromStdString((data_dir / "instance.socket").string())),
      lock_(QString::fromStdString((data_dir / "instance.lock").string())) {
    // A lock left by a crashed instance is taken over at once (its process is gone).
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* connection = server_.nextPendingConnection()) {
            connection->deleteLater();
            emit show_requested();
        }
    });
}

bool SingleInstance::acquire() {
    if (!lock_.tryLock(0)) {
        return false;
    }
    // The lock is ours, so a socket file left over is from a crashed instance.
    QLocalServer::removeServer(socket_path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socket_path_);
    return true;
}

void SingleInstance::notify_running_instance() const {
    // The running instance may still be starting and not listen yet.
    const QDeadlineTimer deadline(kConnectTimeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socket_path_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            socket.disconnectFromServer();
            return;
        }
        QThread::msleep(50);
    }
}

}  // namespace zanto::shell
