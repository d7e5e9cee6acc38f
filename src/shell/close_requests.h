#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <set>

namespace zanto::shell {

// Decides what a close request of the window (its close button, the system's close command)
// does. While the page listens, the request goes to the page, which closes the window itself
// after its own quit sequence; with no listener the window closes at once. A page that cannot
// answer (its renderer hangs or has died) must not keep the user from closing the window, so
// without a sign of life within the grace period the window closes anyway.
//
// The end of the session (a termination signal) is a close without a question: a listening page
// is told, saves what is pending and closes the window itself; alive or not, it has the grace
// period and no more. A page that takes over the close request takes over the session's end too.
class CloseRequests : public QObject {
    Q_OBJECT

public:
    // Asks the page's renderer for a sign of life; calls `alive` when it answers.
    using LivenessProbe = std::function<void(std::function<void()> alive)>;

    CloseRequests(std::chrono::milliseconds grace, LivenessProbe probe, QObject* parent);

    // A listener of the page; answers its id for `unlisten`.
    unsigned listen();
    void unlisten(unsigned id);
    // The page is gone (reloaded, or its renderer died): its listeners with it.
    void forget_page();

    void request();
    void end_session();

signals:
    void forward_to_page();
    void forward_session_end();
    void close_now();

private:
    LivenessProbe probe_;
    QTimer grace_;
    std::set<unsigned> listeners_;
    unsigned next_id_ = 1;
    bool session_ending_ = false;
};

}  // namespace zanto::shell
