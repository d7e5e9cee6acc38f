import type { CommandArgs } from "./commands";
import { CommandError, settleAnswer, type CommandTransport, type WindowEvent } from "./transport";

/**
 * The object the window publishes on its web channel: calls go out as (id, name, JSON args),
 * answers come back through the `answered` signal as (id, JSON answer), and what happens to the
 * window through `windowEvent`. A call made with `invokeAnsweringText` has a text value answered
 * through `answeredText` as the text itself, so a large text is neither wrapped nor read twice.
 */
export interface HostBridgeObject {
  invoke(callId: number, name: string, argsJson: string): void;
  invokeAnsweringText(callId: number, name: string, argsJson: string): void;
  /** As `invokeAnsweringText`, with `texts` as the arguments' member "texts". */
  invokeWithTexts(callId: number, name: string, argsJson: string, texts: readonly string[]): void;
  answered: { connect(listener: (callId: number, answerJson: string) => void): void };
  answeredText: { connect(listener: (callId: number, text: string) => void): void };
  windowEvent: { connect(listener: (event: string) => void): void };
}

function isWindowEvent(event: string): event is WindowEvent {
  return event === "close-requested" || event === "session-end";
}

export function createChannelTransport(host: HostBridgeObject): CommandTransport {
  const pending = new Map<
    number,
    { resolve: (v: unknown) => void; reject: (e: unknown) => void }
  >();
  let nextId = 1;
  const take = (callId: number) => {
    const call = pending.get(callId);
    pending.delete(callId);
    return call;
  };
  host.answered.connect((callId, answerJson) => {
    const call = take(callId);
    if (!call) return;
    try {
      call.resolve(settleAnswer(JSON.parse(answerJson)));
    } catch (error) {
      call.reject(error instanceof CommandError ? error : new CommandError(String(error)));
    }
  });
  host.answeredText.connect((callId, text) => take(callId)?.resolve(text));
  return {
    call(name: string, args: CommandArgs, texts?: readonly string[]) {
      const callId = nextId++;
      return new Promise((resolve, reject) => {
        pending.set(callId, { resolve, reject });
        // Texts of many megabytes cross as strings of the channel's own message: inside the
        // arguments' JSON text they would be escaped twice, and read twice by the window.
        if (texts) host.invokeWithTexts(callId, name, JSON.stringify(args), texts);
        else host.invokeAnsweringText(callId, name, JSON.stringify(args));
      });
    },
    listen(listener) {
      host.windowEvent.connect((event) => {
        if (isWindowEvent(event)) listener(event);
      });
    },
  };
}
