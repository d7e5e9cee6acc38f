#pragma once

#include <QObject>
#include <QString>

#include "core/dispatcher.h"
#include "shell/shell_commands.h"

class QWebEnginePage;

namespace zanto::shell {

// The one object the page reaches over the web channel ("host"). Calls go out as (id, name, JSON
// arguments) and come back through `answered` as (id, {"ok": value} or {"error": text}); core
// commands run on the core's lanes, never on the GUI thread. Only the window's own page is
// answered: a call made while any other document is loaded is dropped.
class HostBridge : public QObject {
    Q_OBJECT

public:
    HostBridge(const core::Dispatcher& dispatcher, ShellCommands& shell_commands,
               const QWebEnginePage& page, QObject* parent);

    Q_INVOKABLE void invoke(int call_id, const QString& name, const QString& args_json);

signals:
    void answered(int call_id, const QString& answer_json);
    // Something that happened to the window: "close-requested", or "session-end" (the process was
    // told to end: save, then close without asking).
    void windowEvent(const QString& event);

private:
    core::Reply reply_to(int call_id);

    const core::Dispatcher& dispatcher_;
    ShellCommands& shell_commands_;
    const QWebEnginePage& page_;
};

}  // namespace zanto::shell
