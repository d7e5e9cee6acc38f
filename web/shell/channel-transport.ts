import type { CommandArgs } from "./commands";
import { argsJsonParts } from "./args-json-parts";
import { textPart, textPartCount } from "./text-parts";
import { CommandError, settleAnswer, type CommandTransport, type WindowEvent } from "./transport";

/**
 * The object the window publishes on its web channel: calls go out as (id, name, JSON args),
 * answers come back through the `answered` signal as (id, JSON answer), and what happens to the
 * window through `windowEvent`. A call made with `invokeAnsweringText` has a text value answered
 * through `answeredText` as the text itself, so a large text is neither wrapped nor read twice.
 * Long texts cross in parts: arguments through `holdArgsPart` ahead of their call, whose own
 * text is their last part, texts beside the arguments through `holdTextPart` ahead of the
 * `invokeWithTexts` that carries their last parts, and a text answer through `answeredTextPart`
 * ahead of its end.
 */
export interface HostBridgeObject {
  invoke(callId: number, name: string, argsJson: string): void;
  invokeAnsweringText(callId: number, name: string, argsJson: string): void;
  holdArgsPart(callId: number, part: string): void;
  /** A part of text `textIndex` of the `invokeWithTexts` call `callId`, sent ahead of it. */
  holdTextPart(callId: number, textIndex: number, part: string): void;
  /** As `invokeAnsweringText`, with `texts` as the arguments' member "texts". */
  invokeWithTexts(callId: number, name: string, argsJson: string, texts: readonly string[]): void;
  answered: { connect(listener: (callId: number, answerJson: string) => void): void };
  answeredText: { connect(listener: (callId: number, text: string) => void): void };
  answeredTextPart: { connect(listener: (callId: number, part: string) => void): void };
  windowEvent: { connect(listener: (event: string) => void): void };
}

/**
 * Arguments, and texts beside them, longer than this many characters cross the channel in parts
 * of about this length.
 */
export const ARGS_PART_CHARS = 1 << 20;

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
  const answerParts = new Map<number, string[]>();
  host.answeredTextPart.connect((callId, part) => {
    if (!pending.has(callId)) return;
    const parts = answerParts.get(callId);
    if (parts) parts.push(part);
    else answerParts.set(callId, [part]);
  });
  host.answeredText.connect((callId, text) => {
    const parts = answerParts.get(callId);
    answerParts.delete(callId);
    if (parts) parts.push(text);
    take(callId)?.resolve(parts ? parts.join("") : text);
  });
  const send = (callId: number, name: string, args: CommandArgs) => {
    let previous: string | null = null;
    for (const part of argsJsonParts(args, ARGS_PART_CHARS)) {
      if (previous !== null) host.holdArgsPart(callId, previous);
      previous = part;
    }
    host.invokeAnsweringText(callId, name, previous ?? "{}");
  };
  // Each part is cut only as it is sent, so the page holds one part of a text at a time beside it.
  const sendWithTexts = (
    callId: number,
    name: string,
    args: CommandArgs,
    texts: readonly string[],
  ) => {
    const lastParts = texts.map((text, textIndex) => {
      const count = textPartCount(text, ARGS_PART_CHARS);
      for (let index = 0; index + 1 < count; index += 1) {
        host.holdTextPart(callId, textIndex, textPart(text, index, ARGS_PART_CHARS));
      }
      return textPart(text, count - 1, ARGS_PART_CHARS);
    });
    host.invokeWithTexts(callId, name, JSON.stringify(args), lastParts);
  };
  return {
    call(name: string, args: CommandArgs, texts?: readonly string[]) {
      const callId = nextId++;
      return new Promise((resolve, reject) => {
        pending.set(callId, { resolve, reject });
        // Texts of many megabytes cross as strings of the channel's own message: inside the
        // arguments' JSON text they would be escaped twice, and read twice by the window.
        if (texts) sendWithTexts(callId, name, args, texts);
        else send(callId, name, args);
      });
    },
    listen(listener) {
      host.windowEvent.connect((event) => {
        if (isWindowEvent(event)) listener(event);
      });
    },
  };
}
