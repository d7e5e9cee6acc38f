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
import { StreamEventFrames } from "./stream-event-frame";
import { Utf8ChunkDecoder } from "./utf8-chunk-decoder";

/** What the reader needs of the generation session. */
export interface StreamTarget {
  /** "processing" when reading starts, "finishing" when the whole text is in. */
  setPhase(phase: "processing" | "finishing"): void;
  recordUsage(usage: CompletionUsage): void;
  /** Adds one piece of streamed text (an empty piece is ignored). */
  appendStreamChunk(text: string): void;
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

/** `handleStreamData` for the payloads of one stream, reading events in a learnt frame unparsed. */
function streamDataHandler(target: StreamTarget): (payload: string) => void {
  const frames = new StreamEventFrames();
  return (payload) => {
    if (payload === "" || payload === "[DONE]") return;
    const framed = frames.text(payload);
    if (framed !== undefined) {
      target.recordUsage(frames.usage());
      target.appendStreamChunk(framed);
      return;
    }
    const event = tryParseJson(payload);
    if (event === undefined) return;
    target.recordUsage(readUsage(event));
    const text = streamEventText(event, target.streamedText === "");
    frames.learn(payload, text);
    target.appendStreamChunk(text);
  };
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
  const decoder = new Utf8ChunkDecoder();
  const lines = new LineSplitter();
  const handleData = streamDataHandler(target);
  let fallback = "";
  const handleLine = (rawLine: string) => {
    const line = rawLine.trim();
    if (line === "" || line.startsWith(":") || line.startsWith("event:")) return;
    if (line.startsWith("data:")) handleData(line.slice(5).trim());
    else fallback += line;
  };

  const reader = body.getReader();
  let finished = false;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      lines.push(decoder.decode(value), handleLine);
    }
    finished = true;
  } finally {
    // Stop the transfer when reading ended early (a failing target): the rest is not wanted.
    if (!finished) void reader.cancel().catch(() => undefined);
  }
  lines.push(decoder.finish(), handleLine);
  const last = lines.rest();
  if (last.trim() !== "") handleLine(last);
  return fallback;
}

/** Splits decoded text at "\n" (a "\r" before it is trimmed with the line), keeping the tail. */
class LineSplitter {
  // Pieces of the unfinished line are joined once it ends, so a line that spans many chunks
  // costs its length, not its length times the number of chunks.
  private pending = "";

  push(text: string, onLine: (line: string) => void): void {
    let breakAt = text.indexOf("\n");
    if (breakAt === -1) {
      this.pending += text;
      return;
    }
    onLine(this.pending + text.slice(0, breakAt));
    let lineStart = breakAt + 1;
    while ((breakAt = text.indexOf("\n", lineStart)) !== -1) {
      onLine(text.slice(lineStart, breakAt));
      lineStart = breakAt + 1;
    }
    this.pending = text.slice(lineStart);
  }

  rest(): string {
    const rest = this.pending;
    this.pending = "";
    return rest;
  }
}
