import type { CommandArgs } from "./commands";
import { argsJsonParts } from "./args-json-parts";
import { nextTask } from "./next-task";
import { jsonTextPart, textPart, textPartCount } from "./text-parts";
import type { HeldText } from "./transport";

// The one way a call's long texts cross to the native side. A call carries texts: text 0 is its
// arguments' JSON, text i + 1 the i-th of the texts it hands over beside them. Every text is cut
// into parts; all but the last part of each go ahead of the call, the last ones with it.

/** Texts of a call cross in parts of about this many characters. */
export const PART_CHARS = 1 << 20;

/** Where a call's parts go. */
export interface PartSink {
  /** A part of text `text`, ahead of the call; the parts of one text come in order. */
  hold(text: number, part: string): void;
  /** The call itself, with the last part of each of its texts, text 0's first. */
  send(lastParts: string[]): void;
}

/**
 * Sends the texts of a call. With `yieldBetweenParts` the page gets a turn after each part's
 * worth of characters, so that a picture of many megabytes never holds it for long; without, all
 * parts go in the caller's task, which is quickest when the user waits for the call anyway.
 * Each part is cut only as it goes, so beside the texts the page holds one part at a time.
 */
export async function sendCallParts(
  args: CommandArgs,
  texts: readonly HeldText[],
  yieldBetweenParts: boolean,
  sink: PartSink,
): Promise<void> {
  let sinceTurn = 0;
  // True when the page is due a turn; without `yieldBetweenParts` never, so that nothing is
  // awaited and every part goes before this function returns.
  const hold = (text: number, part: string): boolean => {
    sink.hold(text, part);
    sinceTurn += part.length;
    if (!yieldBetweenParts || sinceTurn < PART_CHARS) return false;
    sinceTurn = 0;
    return true;
  };
  let previous: string | null = null;
  for (const part of argsJsonParts(args, PART_CHARS)) {
    if (previous !== null && hold(0, previous)) await nextTask();
    previous = part;
  }
  const lastParts = [previous ?? "{}"];
  for (const [index, text] of texts.entries()) {
    // Every part but the last goes ahead of the call.
    let last: string | null = null;
    for (const part of heldParts(text)) {
      if (last !== null && hold(index + 1, last)) await nextTask();
      last = part;
    }
    lastParts.push(last ?? "");
  }
  sink.send(lastParts);
}

/** The parts of a text the page holds, each cut only as it goes. */
function* heldParts(text: HeldText): Generator<string> {
  const source = typeof text === "string" ? text : text.json;
  const partOf = typeof text === "string" ? textPart : jsonTextPart;
  const count = textPartCount(source, PART_CHARS);
  for (let part = 0; part < count; part += 1) yield partOf(source, part, PART_CHARS);
}
