#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "core/dispatcher.h"
#include "core/held_texts.h"
#include "shell/held_answers.h"
#include "shell/page_blobs.h"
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
               const QWebEnginePage& page, HeldAnswers& answers, PageBlobs& blobs, QObject* parent);

    Q_INVOKABLE void invoke(int call_id, const QString& name, const QString& args_json);
    // The same call, except that a text value comes back through `answeredText` as the text
    // itself, or, when long, through `answeredTextAt`; every other answer still comes through
    // `answered`.
    Q_INVOKABLE void invokeAnsweringText(int call_id, const QString& name,
                                         const QString& args_json);
    // A part of text `text` of call `call_id`, sent ahead of the call when the text is long: text
    // 0 is the call's arguments' JSON, text i + 1 the i-th of its texts beside them, and the call
    // itself brings each text's last part. Parts cross the channel one by one, where one long text
    // would be copied whole at every step, in both processes.
    Q_INVOKABLE void holdPart(int call_id, int text, const QString& part);
    // invokeAnsweringText with long texts beside the arguments, which the command reads as their
    // member "texts": the channel carries them as strings of its own, so they are neither escaped
    // into the arguments' JSON text nor read from it.
    Q_INVOKABLE void invokeWithTexts(int call_id, const QString& name, const QString& args_json,
                                     const QStringList& texts);
    // invokeAnsweringText with a file the user chose in the page as the one text beside the
    // arguments: `file_url` is the page's object URL of it, which the window reads itself.
    Q_INVOKABLE void invokeWithFile(int call_id, const QString& name, const QString& args_json,
                                    const QString& file_url);

signals:
    void answered(int call_id, const QString& answer_json);
    void answeredText(int call_id, const QString& text);
    // A long text answer, which the page fetches, once, from `address` on its own origin.
    void answeredTextAt(int call_id, const QString& address);
    // Something that happened to the window: "close-requested", or "session-end" (the process was
    // told to end: save, then close without asking).
    void windowEvent(const QString& event);

private:
    // The member "texts" of a call's arguments, made from the parts held ahead of it.
    using Texts = std::function<core::Json(core::HeldTexts& held)>;

    void call(int call_id, const QString& name, const QString& args_json, bool text_answers,
              const Texts& texts = {});
    core::Reply reply_to(int call_id, bool text_answers);

    const core::Dispatcher& dispatcher_;
    ShellCommands& shell_commands_;
    const QWebEnginePage& page_;
    HeldAnswers& answers_;
    PageBlobs& blobs_;
    // The parts that arrived ahead of each call; used on the GUI thread only.
    std::map<int, core::HeldTexts> held_;
};

}  // namespace zanto::shell
