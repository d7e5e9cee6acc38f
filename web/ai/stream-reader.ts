// Reads the answer of a streamed chat completion into the generation session: server-sent
// events line by line as the chunks arrive, or one whole JSON answer when the server did not
// stream. Only the unfinished last line and the non-event text are kept.
import {
  completionText,
  readUsage,
  streamEventText,
  type CompletionUsage,
} from "./completion-reply";
import { tryParseJson } from "./json-access";
import { EventLineScanner, type ScannedLines } from "./event-line-scanner";
import { StreamEventFrames, type FrameBytes } from "./stream-event-frame";
import { utf8Text } from "./utf8-text";

/** What the reader needs of the generation session. */
export interface StreamTarget {
  /** "processing" when reading starts, "finishing" when the whole text is in. */
  setPhase(phase: "processing" | "finishing"): void;
  recordUsage(usage: CompletionUsage): void;
  /** Adds one piece of streamed text (an empty piece is ignored). */
  appendStreamChunk(text: string): void;
  /**
   * Reading has ended, with the body's end or a failure: every piece added must show by now. Until
   * then a target may hold pieces back, for no longer than the rest of the page's task.
   */
  showPieces(): void;
  /** Takes a reply that came in one piece: it replaces the text and counts as its arrival. */
  takeWholeReply(text: string): void;
  /** All text received in the session so far. */
  readonly streamedText: string;
}

export const INVALID_AI_RESPONSE = "Invalid AI response";
export const INVALID_STREAMING_RESPONSE = "Invalid streaming response";
export const EMPTY_AI_RESPONSE = "Empty AI response";

/** Handles one `data:` payload of the stream. Broken JSON is skipped, not fatal. */
export function handleStreamData(payload: string, target: StreamTarget): void {
  if (payload === "" || payload === "[DONE]") return;
  const event = tryParseJson(payload);
  if (event === undefined) return;
  target.recordUsage(readUsage(event));
  target.appendStreamChunk(streamEventText(event, target.streamedText === ""));
}

/** Reads the payloads of one stream, reading events in a learnt frame unparsed. */
class StreamData {
  readonly frames = new StreamEventFrames();

  constructor(private readonly target: StreamTarget) {}

  /** Handles the piece of an event in the learnt frame. */
  handlePiece(text: string): void {
    this.target.recordUsage(this.frames.usage());
    this.target.appendStreamChunk(text);
  }

  /** `handleStreamData`, learning the frame of what it parses. */
  handle(payload: string): void {
    if (payload === "" || payload === "[DONE]") return;
    const { frames, target } = this;
    const framed = frames.text(payload);
    if (framed !== undefined) {
      this.handlePiece(framed);
      return;
    }
    const event = tryParseJson(payload);
    if (event === undefined) return;
    target.recordUsage(readUsage(event));
    const text = streamEventText(event, target.streamedText === "");
    frames.learn(payload, text);
    target.appendStreamChunk(text);
  }
}

/** Returns the session's whole text; fails with the texts above when nothing usable came. */
export async function readCompletionStream(
  response: Response,
  target: StreamTarget,
): Promise<string> {
  const contentType = (response.headers.get("Content-Type") ?? "").toLowerCase();
  target.setPhase("processing");
  if (!response.body || contentType.includes("application/json")) {
    return readWholeReply(response, target);
  }
  const fallback = await readEventLines(response.body, target);
  if (target.streamedText === "" && fallback !== "") takeFallbackReply(fallback, target);
  if (target.streamedText === "") throw new Error(EMPTY_AI_RESPONSE);
  target.setPhase("finishing");
  return target.streamedText;
}

async function readWholeReply(response: Response, target: StreamTarget): Promise<string> {
  const reply: unknown = await response.json();
  target.recordUsage(readUsage(reply));
  const text = completionText(reply);
  if (text === "") throw new Error(INVALID_AI_RESPONSE);
  target.takeWholeReply(text);
  target.setPhase("finishing");
  return text;
}

/** A plain JSON answer sent under another content type ends up here, line by line. */
function takeFallbackReply(fallback: string, target: StreamTarget): void {
  const reply = tryParseJson(fallback);
  if (reply === undefined) throw new Error(INVALID_STREAMING_RESPONSE);
  target.recordUsage(readUsage(reply));
  const text = completionText(reply);
  if (text === "") throw new Error(INVALID_AI_RESPONSE);
  target.takeWholeReply(text);
}

/** Handles every line of the body and returns the text of the lines that were no events. */
async function readEventLines(body: ReadableStream<Uint8Array>, target: StreamTarget) {
  const lines = new EventLines(target);
  const reader = body.getReader();
  let finished = false;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      lines.push(value);
    }
    finished = true;
    return lines.finish();
  } finally {
    // Stop the transfer when reading ended early (a failing target): the rest is not wanted.
    if (!finished) void reader.cancel().catch(() => undefined);
    target.showPieces();
  }
}

/** The lines of one body, chunk by chunk, kept apart from the reading so they run at full speed. */
class EventLines implements ScannedLines {
  private readonly scanner = new EventLineScanner(this);
  private readonly data: StreamData;
  private fallback = "";

  constructor(target: StreamTarget) {
    this.data = new StreamData(target);
  }

  frame(): FrameBytes | null {
    return this.data.frames.frameBytes();
  }

  takePiece(text: string): void {
    this.data.handlePiece(text);
  }

  takeLine(bytes: Uint8Array, length: number): void {
    // Trimming also drops the byte order mark a body may start with.
    const line = utf8Text(bytes, 0, length).trim();
    if (line === "" || line.startsWith(":") || line.startsWith("event:")) return;
    if (line.startsWith("data:")) this.data.handle(line.slice(5).trim());
    else this.fallback += line;
  }

  push(chunk: Uint8Array): void {
    this.scanner.push(chunk);
  }

  /** Handles the last line and returns the text of the lines that were no events. */
  finish(): string {
    this.scanner.finish();
    return this.fallback;
  }
}
