import type { CommandArgs } from "./commands";
import { sendCallParts } from "./call-parts";
import {
  CommandError,
  settleAnswer,
  UNREADABLE_ANSWER,
  type CommandTransport,
  type Sending,
  type WindowEvent,
} from "./transport";

/**
 * The object the window publishes on its web channel: calls go out as (id, name, JSON args),
 * answers come back through the `answered` signal as (id, JSON answer), and what happens to the
 * window through `windowEvent`. A call made with `invokeAnsweringText` has a text value answered
 * through `answeredText` as the text itself, so a large text is neither wrapped nor read twice.
 * A call's long texts (its arguments' JSON and the texts beside them) cross in parts, through
 * `holdPart` ahead of the call that carries their last parts. A long text answer does not cross
 * the channel at all: `answeredTextAt` names where on the page's own origin it is fetched, once.
 * Such an answer settles after the fetch, so it may settle after a later call's short answer.
 */
export interface HostBridgeObject {
  invoke(callId: number, name: string, argsJson: string): void;
  invokeAnsweringText(callId: number, name: string, argsJson: string): void;
  /**
   * A part of text `text` of call `callId`, sent ahead of it: text 0 is the arguments' JSON, text
   * i + 1 the i-th text beside them.
   */
  holdPart(callId: number, text: number, part: string): void;
  /** As `invokeAnsweringText`, with `texts` (their last parts) as the arguments' member "texts". */
  invokeWithTexts(callId: number, name: string, argsJson: string, texts: readonly string[]): void;
  /**
   * As `invokeAnsweringText`, with the UTF-8 text of the file behind the object URL `fileAddress`
   * as the arguments' one text; the window reads the file itself.
   */
  invokeWithFile(callId: number, name: string, argsJson: string, fileAddress: string): void;
  answered: { connect(listener: (callId: number, answerJson: string) => void): void };
  answeredText: { connect(listener: (callId: number, text: string) => void): void };
  answeredTextAt: { connect(listener: (callId: number, address: string) => void): void };
  windowEvent: { connect(listener: (event: string) => void): void };
}

const UTF8 = new TextDecoder("utf-8", { ignoreBOM: true });

/**
 * A long text answer, read as the window wrote it: UTF-8, as `answeredText` decodes it. The
 * engine's fetch refuses the page's own scheme; a plain request reads it. Read as bytes and decoded
 * once, the answer is held in fewer copies, and parses faster, than the request's own text.
 */
function fetchAnswer(address: string): Promise<string> {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", address);
    request.responseType = "arraybuffer";
    request.onload = () => {
      // A byte order mark at its start is part of the text.
      if (request.status === 200) resolve(UTF8.decode(request.response as ArrayBuffer));
      else reject(new CommandError(UNREADABLE_ANSWER));
    };
    request.onerror = () => {
      reject(new CommandError(UNREADABLE_ANSWER));
    };
    request.send();
  });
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
  host.answeredText.connect((callId, text) => {
    take(callId)?.resolve(text);
  });
  host.answeredTextAt.connect((callId, address) => {
    const call = take(callId);
    if (!call) return;
    fetchAnswer(address).then(call.resolve, call.reject);
  });
  // Texts of many megabytes cross as strings of the channel's own messages: inside the
  // arguments' JSON text they would be escaped twice, and read twice by the window.
  const send = (callId: number, name: string, args: CommandArgs, sending: Sending) =>
    sendCallParts(args, sending.texts ?? [], sending.yieldBetweenParts ?? false, {
      hold: (text, part) => {
        host.holdPart(callId, text, part);
      },
      send: ([argsJson = "{}", ...texts]) => {
        if (sending.file)
          host.invokeWithFile(callId, name, argsJson, fileAddress(callId, sending.file));
        else if (sending.texts) host.invokeWithTexts(callId, name, argsJson, texts);
        else host.invokeAnsweringText(callId, name, argsJson);
      },
    });
  // The object URLs of the files that calls hand over, until they settle: the window reads each
  // file through its URL.
  const fileAddresses = new Map<number, string>();
  const fileAddress = (callId: number, file: Blob) => {
    const address = URL.createObjectURL(file);
    fileAddresses.set(callId, address);
    return address;
  };
  const forgetFile = (callId: number) => {
    const address = fileAddresses.get(callId);
    if (address === undefined) return;
    fileAddresses.delete(callId);
    URL.revokeObjectURL(address);
  };
  return {
    call(name: string, args: CommandArgs, sending: Sending = {}) {
      const callId = nextId++;
      const answer = new Promise((resolve, reject) => {
        pending.set(callId, { resolve, reject });
        send(callId, name, args, sending).catch((error: unknown) => {
          take(callId)?.reject(error instanceof Error ? error : new CommandError(String(error)));
        });
      });
      if (!sending.file) return answer;
      return answer.finally(() => {
        forgetFile(callId);
      });
    },
    listen(listener) {
      host.windowEvent.connect((event) => {
        if (isWindowEvent(event)) listener(event);
      });
    },
  };
}
