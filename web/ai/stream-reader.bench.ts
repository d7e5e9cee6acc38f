// @vitest-environment node
// How fast a long streamed reply is read, and whether adding a piece stays as cheap late in a
// reply as early on.
import { bench, describe } from "vitest";
import { createGenerationSession } from "./generation-session";
import { readCompletionStream } from "./stream-reader";
import { chunkedResponse, deltaEvent } from "./test-support/responses";

const WORDS = ["Die ", "Straße ", "glänzt ", "im ", "Regen, ", "und ", "Mira ", "lächelt. "];
/** Role-play: spoken lines in quotes and paragraphs, which a server sends as escapes. */
const DIALOGUE = ['"Komm ', "mit\u2026", '", ', "sagt ", "Mira ", "leise.", "\n\n", "🌙 "];
const STREAM_BYTES = 5 * 1024 * 1024;
const CHUNKS = 100_000;

function eventStream(words: readonly string[]): Uint8Array {
  const events: string[] = [];
  let length = 0;
  for (let index = 0; length < STREAM_BYTES; index += 1) {
    const event = deltaEvent(words[index % words.length] as string);
    events.push(event);
    length += event.length;
  }
  events.push("data: [DONE]\n\n");
  return new TextEncoder().encode(events.join(""));
}

/** The stream cut into equal pieces that ignore event and character borders. */
function cut(bytes: Uint8Array, pieces: number): Uint8Array[] {
  const size = Math.ceil(bytes.length / pieces);
  const chunks: Uint8Array[] = [];
  for (let at = 0; at < bytes.length; at += size) chunks.push(bytes.subarray(at, at + size));
  return chunks;
}

const chunks = cut(eventStream(WORDS), CHUNKS);
const dialogueChunks = cut(eventStream(DIALOGUE), CHUNKS);

function openSession() {
  const session = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  session.isGenerating.value = true;
  session.beginGeneration("Mira", 2_000);
  return session;
}

describe("stream reader", () => {
  bench(
    `5 MB event stream in ${CHUNKS} chunks`,
    async () => {
      const session = openSession();
      await readCompletionStream(chunkedResponse(chunks), session.streamTarget);
      session.endGeneration();
    },
    { iterations: 10, warmupIterations: 2 },
  );

  bench(
    `5 MB event stream of dialogue in ${CHUNKS} chunks`,
    async () => {
      const session = openSession();
      await readCompletionStream(chunkedResponse(dialogueChunks), session.streamTarget);
      session.endGeneration();
    },
    { iterations: 10, warmupIterations: 2 },
  );
});

describe("appending to the live text", () => {
  const PIECES = 10_000;
  const longReply = "x".repeat(STREAM_BYTES);

  bench(`${PIECES} pieces onto an empty text`, () => {
    const session = openSession();
    for (let index = 0; index < PIECES; index += 1) session.appendStreamChunk("Wort ");
    session.endGeneration();
  });

  bench(`${PIECES} pieces onto a 5 MB text`, () => {
    const session = openSession();
    session.streamedText.value = longReply;
    for (let index = 0; index < PIECES; index += 1) session.appendStreamChunk("Wort ");
    session.endGeneration();
  });
});
