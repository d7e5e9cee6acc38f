// A server sends the events of one stream in one frame: the same JSON around each new piece of
// text. Parsing every event of a long reply costs more than everything else the reader does, so
// the frame of a parsed event is learnt, and later events in that frame give their piece without
// being parsed. Anything else goes to the JSON parser as before.
import { readUsage, streamEventText, type CompletionUsage } from "./completion-reply";
import { tryParseJson } from "./json-access";

/**
 * A JSON string's content that needs no unescaping and that the parser accepts as it stands: no
 * quote (0x22), no backslash (0x5c) and no control character (below 0x20).
 */
const PLAIN_STRING = /^[\x20\x21\x23-\x5b\x5d-\uffff]*$/;
/** Two different pieces prove that the frame's piece is the one the event is read for. */
const PROBES = ["zanto-probe-a", "zanto-probe-b"] as const;
/**
 * Learning costs two parses, so after a failed try it waits for this many parsed events (a
 * frame that no longer fits is kept until a new one is learnt: pieces with escapes miss it).
 */
const LEARN_EVERY = 16;

/** A frame as UTF-8: the event up to and including the piece's opening quote, and from its closing quote on. */
export interface FrameBytes {
  before: Uint8Array;
  after: Uint8Array;
}

interface Frame {
  /** The payload up to and including the opening quote of the piece. */
  before: string;
  /** The payload from the closing quote of the piece on. */
  after: string;
  /** `before` and `after` as UTF-8, for reading lines that are not decoded yet. */
  bytes: FrameBytes;
  /** What every event in the frame reports: it does not depend on the piece. */
  usage: CompletionUsage;
}

export class StreamEventFrames {
  private frame: Frame | null = null;
  private parsedSinceLearning = 0;

  /**
   * The text of an event in the learnt frame, exactly as parsing it would read it
   * (`nothingReceivedYet` cannot matter: a frame is only learnt for a piece read regardless).
   */
  text(payload: string): string | undefined {
    const frame = this.frame;
    if (!frame) return undefined;
    const end = payload.length - frame.after.length;
    if (end < frame.before.length || !payload.startsWith(frame.before)) return undefined;
    if (!payload.endsWith(frame.after)) return undefined;
    const text = payload.slice(frame.before.length, end);
    return PLAIN_STRING.test(text) ? text : undefined;
  }

  /** The learnt frame as UTF-8, or null while none is learnt. */
  frameBytes(): FrameBytes | null {
    return this.frame?.bytes ?? null;
  }

  /** The usage of every event in the learnt frame, as parsing one would read it. */
  usage(): CompletionUsage {
    return this.frame?.usage ?? NO_USAGE;
  }

  /** Called with each event that had to be parsed and the text it gave. */
  learn(payload: string, text: string): void {
    if (text === "" || !PLAIN_STRING.test(text)) return;
    if (this.parsedSinceLearning++ % LEARN_EVERY !== 0) return;
    // The text of a delta usually ends its event; a text found elsewhere fails the probes.
    const at = payload.lastIndexOf(`"${text}"`);
    if (at === -1) return;
    const before = payload.slice(0, at + 1);
    const after = payload.slice(at + 1 + text.length);
    const usages = PROBES.map((probe) => probedUsage(before + probe + after, probe));
    const [usage, other] = usages;
    if (!usage || !other || !sameUsage(usage, other)) return;
    const encoder = new TextEncoder();
    const bytes = { before: encoder.encode(before), after: encoder.encode(after) };
    this.frame = { before, after, bytes, usage };
    this.parsedSinceLearning = 0;
  }
}

const NO_USAGE: CompletionUsage = Object.freeze({ completionTokens: null, finishReason: null });

/** The usage of the probed event when the probe is what the event is read for. */
function probedUsage(payload: string, probe: string): CompletionUsage | undefined {
  const event = tryParseJson(payload);
  if (event === undefined || streamEventText(event, false) !== probe) return undefined;
  return readUsage(event);
}

function sameUsage(a: CompletionUsage, b: CompletionUsage): boolean {
  return a.completionTokens === b.completionTokens && a.finishReason === b.finishReason;
}
