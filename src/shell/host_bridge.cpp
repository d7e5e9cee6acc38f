#include "shell/host_bridge.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "core/parsed_json.h"
#include "shell/app_page.h"
#include "shell/page_scheme.h"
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

// A text answer longer than this is fetched by the page: the channel copies each message whole at
// several steps in both processes, and a decrypted backup is 200 MiB of text.
constexpr std::size_t kLongAnswerBytes = std::size_t{1} << 20;

// A text answer as the text itself. The channel writes it into its message once; wrapped in
// {"ok": ...} first, it would be escaped twice and read twice by the page.
void send_text(HostBridge& bridge, HeldAnswers& answers, int call_id,
               std::shared_ptr<const std::string> text) {
    if (text->size() > kLongAnswerBytes) {
        QUrl address = page_origin();
        address.setPath(answers.hold(std::move(text)));
        emit bridge.answeredTextAt(call_id, address.toString());
        return;
    }
    emit bridge.answeredText(call_id,
                             QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

core::Result<core::ParsedJson> parse_args(std::deque<std::string> args_parts) {
    auto args = core::parse_json(std::move(args_parts));
    if (!args || !args->value().is_object()) {
        return core::fail("the arguments of a command must be a JSON object");
    }
    return args;
}

}  // namespace

HostBridge::HostBridge(const core::Dispatcher& dispatcher, ShellCommands& shell_commands,
                       const QWebEnginePage& page, HeldAnswers& answers, PageBlobs& blobs,
                       QObject* parent)
    : QObject(parent),
      dispatcher_(dispatcher),
      shell_commands_(shell_commands),
      page_(page),
      answers_(answers),
      blobs_(blobs) {
    // A new document numbers its calls afresh; parts of the last one's calls must not join them,
    // and the answers the last one did not fetch are nobody's.
    connect(&page_, &QWebEnginePage::loadStarted, this, [this] {
        held_.clear();
        answers_.clear();
    });
}

core::Reply HostBridge::reply_to(int call_id, bool text_answers) {
    // Answers come from the core's threads; they reach the page on the GUI thread, and not at all
    // once the bridge is gone. The answer moves on without a copy of its text.
    return [bridge = QPointer<HostBridge>(this), &answers = answers_, call_id,
            text_answers](core::Result<core::Json> answer) {
        if (text_answers && answer && answer->is_string()) {
            auto text =
                std::make_shared<const std::string>(std::move(answer->get_ref<std::string&>()));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [bridge, &answers, call_id, text = std::move(text)]() mutable {
                    if (bridge) {
                        send_text(*bridge, answers, call_id, std::move(text));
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
    call(call_id, name, args_json, true, [&texts](core::HeldTexts& held) {
        core::Json members = core::Json::array();
        for (qsizetype index = 0; index < texts.size(); ++index) {
            members.push_back(
                held.take_text(static_cast<std::size_t>(index), texts[index].toStdString()));
        }
        return members;
    });
}

void HostBridge::invokeWithFile(int call_id, const QString& name, const QString& args_json,
                                const QString& file_url) {
    // Only an object URL of the page's own origin: "blob:zanto://app/<id>".
    const QUrl url(file_url);
    const QUrl object(url.path());
    if (!AppPage::is_own(page_.url()) || url.scheme() != QLatin1String("blob") ||
        object.scheme() != page_origin().scheme() || object.host() != page_origin().host()) {
        reply_to(call_id, true)(core::fail("the file of a call must be an object URL of the page"));
        return;
    }
    blobs_.read(url, [bridge = QPointer<HostBridge>(this), call_id, name,
                      args_json](core::Result<std::string> bytes) mutable {
        if (!bridge) {
            return;
        }
        if (!bytes) {
            bridge->reply_to(call_id, true)(core::fail(std::move(bytes).error()));
            return;
        }
        bridge->call(call_id, name, args_json, true, [&bytes](core::HeldTexts&) {
            core::Json members = core::Json::array();
            members.push_back(std::move(*bytes));
            return members;
        });
    });
}

void HostBridge::holdPart(int call_id, int text, const QString& part) {
    if (!AppPage::is_own(page_.url()) || text < 0) {
        return;
    }
    held_[call_id].hold(static_cast<std::size_t>(text), part.toStdString());
}

void HostBridge::call(int call_id, const QString& name, const QString& args_json, bool text_answers,
                      const Texts& texts) {
    core::HeldTexts held;
    if (auto found = held_.extract(call_id)) {
        held = std::move(found.mapped());
    }
    if (!AppPage::is_own(page_.url())) {
        return;
    }
    auto reply = reply_to(call_id, text_answers);
    auto args = parse_args(held.take_arguments(args_json.toStdString()));
    if (!args) {
        reply(core::fail(std::move(args).error()));
        return;
    }
    if (texts) {
        args = std::move(*args).with_member("texts", texts(held));
    }
    if (name.startsWith(QLatin1String(kShellCommandPrefix.data()))) {
        shell_commands_.call(name.toStdString(), *args, std::move(reply));
        return;
    }
    dispatcher_.dispatch(name.toStdString(), std::move(args).value(), std::move(reply));
}

}  // namespace zanto::shell
