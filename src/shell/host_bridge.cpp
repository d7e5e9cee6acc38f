#include "shell/host_bridge.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEnginePage>

#include "core/parsed_json.h"
#include "shell/app_page.h"
#include "shell/shell_permissions.h"

namespace zanto::shell {
namespace {

QString encode(const core::Result<core::Json>& answer) {
    const core::Json line =
        answer ? core::Json{{"ok", *answer}} : core::Json{{"error", answer.error()}};
    return QString::fromStdString(line.dump(-1, ' ', false, core::Json::error_handler_t::replace));
}

core::Result<core::ParsedJson> parse_args(const QString& args_json) {
    auto args = core::parse_json(args_json.toStdString());
    if (!args || !args->value().is_object()) {
        return core::fail("the arguments of a command must be a JSON object");
    }
    return args;
}

}  // namespace

HostBridge::HostBridge(const core::Dispatcher& dispatcher, ShellCommands& shell_commands,
                       const QWebEnginePage& page, QObject* parent)
    : QObject(parent), dispatcher_(dispatcher), shell_commands_(shell_commands), page_(page) {}

core::Reply HostBridge::reply_to(int call_id) {
    // Answers come from the core's threads; they reach the page on the GUI thread, and not at all
    // once the bridge is gone.
    return [bridge = QPointer<HostBridge>(this), call_id](core::Result<core::Json> answer) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [bridge, call_id, text = encode(answer)] {
                if (bridge) {
                    emit bridge->answered(call_id, text);
                }
            },
            Qt::QueuedConnection);
    };
}

void HostBridge::invoke(int call_id, const QString& name, const QString& args_json) {
    if (!AppPage::is_own(page_.url())) {
        return;
    }
    auto reply = reply_to(call_id);
    auto args = parse_args(args_json);
    if (!args) {
        reply(core::fail(std::move(args).error()));
        return;
    }
    if (name.startsWith(QLatin1String(kShellCommandPrefix.data()))) {
        shell_commands_.call(name.toStdString(), *args, std::move(reply));
        return;
    }
    dispatcher_.dispatch(name.toStdString(), std::move(args).value(), std::move(reply));
}

}  // namespace zanto::shell
