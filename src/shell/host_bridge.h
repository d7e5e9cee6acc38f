#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <optional>
#include <string>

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
    // The same call, except that a text value comes back through `answeredText` as the text
    // itself; every other answer still comes through `answered`.
    Q_INVOKABLE void invokeAnsweringText(int call_id, const QString& name,
                                         const QString& args_json);
    // A part of the arguments of call `call_id`, sent ahead of the call when they are long: the
    // call's own `args_json` is then their last part. Parts cross the channel one by one, where
    // one long text would be copied whole at every step, in both processes.
    Q_INVOKABLE void holdArgsPart(int call_id, const QString& part);
    // A part of text `text_index` of the call `call_id` made by invokeWithTexts, sent ahead of it
    // when the text is long: the call's own text at that index is then its last part.
    Q_INVOKABLE void holdTextPart(int call_id, int text_index, const QString& part);
    // invokeAnsweringText with long texts beside the arguments, which the command reads as their
    // member "texts": the channel carries them as strings of its own, so they are neither escaped
    // into the arguments' JSON text nor read from it.
    Q_INVOKABLE void invokeWithTexts(int call_id, const QString& name, const QString& args_json,
                                     const QStringList& texts);

signals:
    void answered(int call_id, const QString& answer_json);
    void answeredText(int call_id, const QString& text);
    // A part of a long text answer; the parts, in order and followed by `answeredText`'s text,
    // are the whole text.
    void answeredTextPart(int call_id, const QString& part);
    // Something that happened to the window: "close-requested", or "session-end" (the process was
    // told to end: save, then close without asking).
    void windowEvent(const QString& event);

private:
    void call(int call_id, const QString& name, const QString& args_json, bool text_answers,
              const std::optional<QStringList>& texts = std::nullopt);
    core::Reply reply_to(int call_id, bool text_answers);
    std::deque<std::string> take_args_parts(int call_id, const QString& last_part);
    core::Json take_texts(int call_id, const QStringList& last_parts);

    const core::Dispatcher& dispatcher_;
    ShellCommands& shell_commands_;
    const QWebEnginePage& page_;
    // The argument parts that arrived for each call, in UTF-8; used on the GUI thread only.
    std::map<int, std::deque<std::string>> held_args_;
    // The text parts that arrived for each call, joined by index in UTF-8; GUI thread only.
    std::map<int, std::map<int, std::string>> held_texts_;
};

}  // namespace zanto::shell
