#include "shell/host_bridge.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEnginePage>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "core/parsed_json.h"
#include "shell/app_page.h"
#include "shell/shell_permissions.h"

namespace zanto::shell {
namespace {

// The answer moves into its wrapper: a decrypted backup of 200 MiB is not copied to be sent.
QString encode(core::Result<core::Json>&& answer) {
    core::Json line = core::Json::object();
    if (answer) {
        line["ok"] = std::move(*answer);
    } else {
        line["error"] = std::move(answer).error();
    }
    return QString::fromStdString(line.dump(-1, ' ', false, core::Json::error_handler_t::replace));
}

// A text answer as the text itself. The channel writes it into its message once; wrapped in
// {"ok": ...} first, it would be escaped twice and read twice by the page.
std::optional<QString> answer_text(const core::Result<core::Json>& answer) {
    if (!answer || !answer->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(answer->get_ref<const std::string&>());
}

core::Result<core::ParsedJson> parse_args(const QString& args_json) {
    // Read from the channel's UTF-16 as it stands, without a UTF-8 copy of the whole text.
    auto args =
        core::parse_json(std::u16string_view(reinterpret_cast<const char16_t*>(args_json.utf16()),
                                             static_cast<std::size_t>(args_json.size())));
    if (!args || !args->value().is_object()) {
        return core::fail("the arguments of a command must be a JSON object");
    }
    return args;
}

}  // namespace

HostBridge::HostBridge(const core::Dispatcher& dispatcher, ShellCommands& shell_commands,
                       const QWebEnginePage& page, QObject* parent)
    : QObject(parent), dispatcher_(dispatcher), shell_commands_(shell_commands), page_(page) {}

core::Reply HostBridge::reply_to(int call_id, bool text_answers) {
    // Answers come from the core's threads; they reach the page on the GUI thread, and not at all
    // once the bridge is gone. They are encoded on the core's thread, and each copy of a large
    // answer goes as soon as the next one is made.
    return [bridge = QPointer<HostBridge>(this), call_id,
            text_answers](core::Result<core::Json> answer) {
        if (auto text = text_answers ? answer_text(answer) : std::nullopt) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [bridge, call_id, text = std::move(*text)] {
                    if (bridge) {
                        emit bridge->answeredText(call_id, text);
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [bridge, call_id, text = encode(std::move(answer))] {
                if (bridge) {
                    emit bridge->answered(call_id, text);
                }
            },
            Qt::QueuedConnection);
    };
}

void HostBridge::invoke(int call_id, const QString& name, const QString& args_json) {
    call(call_id, name, args_json, false);
}

void HostBridge::invokeAnsweringText(int call_id, const QString& name, const QString& args_json) {
    call(call_id, name, args_json, true);
}

void HostBridge::invokeWithTexts(int call_id, const QString& name, const QString& args_json,
                                 const QStringList& texts) {
    call(call_id, name, args_json, true, texts);
}

void HostBridge::call(int call_id, const QString& name, const QString& args_json, bool text_answers,
                      const std::optional<QStringList>& texts) {
    if (!AppPage::is_own(page_.url())) {
        return;
    }
    auto reply = reply_to(call_id, text_answers);
    auto args = parse_args(args_json);
    if (!args) {
        reply(core::fail(std::move(args).error()));
        return;
    }
    if (texts) {
        core::Json members = core::Json::array();
        for (const QString& text : *texts) {
            members.push_back(text.toStdString());
        }
        args = std::move(*args).with_member("texts", std::move(members));
    }
    if (name.startsWith(QLatin1String(kShellCommandPrefix.data()))) {
        shell_commands_.call(name.toStdString(), *args, std::move(reply));
        return;
    }
    dispatcher_.dispatch(name.toStdString(), std::move(args).value(), std::move(reply));
}

}  // namespace zanto::shell
