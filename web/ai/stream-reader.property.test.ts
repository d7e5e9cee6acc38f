// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  EMPTY_AI_RESPONSE,
  handleStreamData,
  INVALID_AI_RESPONSE,
  INVALID_STREAMING_RESPONSE,
  readCompletionStream,
  type StreamTarget,
} from "./stream-reader";
import { bytesOf, chunkedResponse, deltaEvent } from "./test-support/responses";

// The reader's answer may not depend on where the network cut the body, and no body, however
// broken, may leave it waiting or fail it with anything but its own error texts.

/** A target that keeps every piece handed on, in order. */
function recordingTarget() {
  const pieces: string[] = [];
  let text = "";
  const target: StreamTarget = {
    setPhase: () => undefined,
    recordUsage: () => undefined,
    appendStreamChunk: (piece) => {
      if (piece === "") return;
      pieces.push(piece);
      text += piece;
    },
    showPieces: () => undefined,
    takeWholeReply: (whole) => {
      text = whole;
    },
    get streamedText() {
      return text;
    },
  };
  return { pieces, target };
}

/** A target that logs every call in order, with a text kept as the session keeps it. */
function loggingTarget() {
  const calls: unknown[] = [];
  let text = "";
  const target: StreamTarget = {
    setPhase: () => undefined,
    recordUsage: (usage) => calls.push(["usage", usage.completionTokens, usage.finishReason]),
    appendStreamChunk: (piece) => {
      calls.push(["piece", piece]);
      text += piece;
    },
    showPieces: () => undefined,
    takeWholeReply: (whole) => calls.push(["whole", whole]),
    get streamedText() {
      return text;
    },
  };
  return { calls, target };
}

/** `bytes` cut at the given offsets (any order, repeats allowed), as a network may cut them. */
function cutAt(bytes: Uint8Array, offsets: readonly number[]): Uint8Array[] {
  const cuts = [...new Set(offsets.map((offset) => offset % (bytes.length + 1)))].sort(
    (a, b) => a - b,
  );
  const chunks: Uint8Array[] = [];
  let start = 0;
  for (const cut of [...cuts, bytes.length]) {
    chunks.push(bytes.subarray(start, cut));
    start = cut;
  }
  return chunks;
}

const anyText = fc.string({ unit: "binary", maxLength: 40 });
const lineEnd = fc.constantFrom("\n", "\r\n");
const noise = fc.constantFrom(": keep-alive", "event: message", "data: [DONE]", "data:", "");
const cutOffsets = fc.array(fc.nat(), { maxLength: 30 });

describe("reading a valid stream cut anywhere", () => {
  it("hands on the same pieces, in order, whatever the cuts", async () => {
    const piece = fc.record({ text: anyText, before: noise, end: lineEnd });
    await fc.assert(
      fc.asyncProperty(fc.array(piece, { maxLength: 12 }), cutOffsets, async (events, offsets) => {
        const body = events
          .map(({ text, before, end }) => before + end + deltaEvent(text).replaceAll("\n", end))
          .join("");
        const expected = events.map(({ text }) => text).filter((text) => text !== "");
        fc.pre(expected.length > 0);
        const { pieces, target } = recordingTarget();
        const text = await readCompletionStream(
          chunkedResponse(cutAt(bytesOf(body), offsets)),
          target,
        );
        expect(pieces).toEqual(expected);
        expect(text).toBe(expected.join(""));
      }),
    );
  });
});

describe("reading events that share a frame", () => {
  // Frames where the piece is the text, is not, is read only first, is a key, is overwritten by
  // a later member, or comes with usage; "%" is where the piece goes.
  const frames = [
    '{"choices":[{"delta":{"content":"%"}}]}',
    '{"id":"c","object":"chat.completion.chunk","choices":[{"index":0,"finish_reason":null,"delta":{"role":"assistant","content":"%"}}]}',
    '{"choices":[{"delta":{"content":"%"},"finish_reason":"stop"}],"usage":{"completion_tokens":3}}',
    '{"choices":[{"text":"%"}]}',
    '{"choices":[{"message":{"content":"%"}}]}',
    '{"choices":[{"delta":{"content":"%","content":"later"}}]}',
    '{"choices":[{"delta":{"content":"fest"},"text":"%"}]}',
    '{"choices":[{"delta":{"%":"x"}}]}',
    '{"x":"%","choices":[{"delta":{"content":"%"}}]}',
  ];
  const piece = fc.oneof(
    fc.constantFrom("Die ", "", "zanto-probe-a", "content", "later", "fest", "x", "%"),
    fc.string({
      unit: fc.constantFrom("a", "ß", "🌙", " ", '"', "\\", "\t", "\u0001", "}", ","),
      maxLength: 6,
    }),
  );
  // Mostly as a server writes it, sometimes raw, which may break the JSON or its structure.
  const written = fc
    .tuple(piece, fc.boolean())
    .map(([text, raw]) => (raw ? text.replaceAll("%", "") : JSON.stringify(text).slice(1, -1)));
  const event = fc.record({ frame: fc.nat(frames.length - 1), text: written, repeats: fc.nat(20) });

  it("hands on the same usage and pieces as parsing every event", async () => {
    await fc.assert(
      fc.asyncProperty(fc.array(event, { maxLength: 8 }), async (runs) => {
        const payloads = runs.flatMap(({ frame, text, repeats }) =>
          Array.from({ length: repeats + 1 }, () =>
            (frames[frame] as string).replaceAll("%", text),
          ),
        );
        const expected = loggingTarget();
        for (const payload of payloads) handleStreamData(payload, expected.target);
        const actual = loggingTarget();
        const body = payloads.map((payload) => `data: ${payload}\n`).join("");
        await readCompletionStream(chunkedResponse([bytesOf(body)]), actual.target).catch(
          () => undefined,
        );
        expect(actual.calls).toEqual(expected.calls);
      }),
      { numRuns: 300 },
    );
  });
});

describe("reading events of a learnt frame from their bytes", () => {
  // Lines in the learnt frame are read from their bytes, undecoded; every other line is decoded.
  // Whatever the bytes of the piece (broken or cut characters, quotes, escapes, control bytes),
  // the spaces and the line ends, the reader must hand on what reading the decoded body does.
  const encode = (text: string) => bytesOf(text);
  const pieceBytes = fc.oneof(
    fc.constantFrom("Die ", "Straße ", "🌙", "\\u00e4", '\\"').map(encode),
    fc
      .array(
        fc.oneof(
          fc.integer({ min: 0x20, max: 0x7e }),
          fc.constantFrom(0x22, 0x5c, 0x09, 0x0d, 0x00, 0xc3, 0xa4, 0xe2, 0x82, 0xf0, 0x9f, 0xed),
          fc.constantFrom(0x80, 0xbf, 0xc0, 0xef, 0xbb, 0xf4, 0xf5, 0xff),
        ),
        { maxLength: 12 },
      )
      .map((values) => new Uint8Array(values)),
  );
  const spacing = fc.constantFrom(" ", "", "  ", "\t", "\u00a0", "\ufeff");
  const lineEnd = fc.constantFrom("\n", "\r\n", " \n", "\r\r\n", "\u00a0\n");
  const frame = fc.constantFrom(
    '{"choices":[{"delta":{"content":"%"}}]}',
    '{"choices":[{"delta":{"content":"%"},"finish_reason":"stop"}],"usage":{"completion_tokens":3}}',
    '{"choices":[{"text":"%"}]}',
  );
  const event = fc.record({ piece: pieceBytes, spacing, end: lineEnd });

  function body(
    frameText: string,
    events: readonly { piece: Uint8Array; spacing: string; end: string }[],
  ) {
    const [before, after] = frameText.split("%") as [string, string];
    // Plain pieces first, so the frame is learnt before the bytes are tried.
    const learning = `data: ${before}Die ${after}\n`.repeat(2);
    const parts = [encode(learning)];
    for (const { piece, spacing: space, end } of events) {
      parts.push(encode(`data:${space}${before}`), piece, encode(after + end));
    }
    return new Uint8Array(parts.flatMap((part) => [...part]));
  }

  function decodedCalls(bytes: Uint8Array) {
    const expected = loggingTarget();
    for (const raw of new TextDecoder().decode(bytes).split("\n")) {
      const line = raw.trim();
      if (line.startsWith("data:")) handleStreamData(line.slice(5).trim(), expected.target);
    }
    return expected.calls;
  }

  it("hands on what reading the decoded body does, however the bytes are cut", async () => {
    await fc.assert(
      fc.asyncProperty(
        frame,
        fc.array(event, { maxLength: 10 }),
        cutOffsets,
        async (frameText, events, offsets) => {
          const bytes = body(frameText, events);
          const actual = loggingTarget();
          await readCompletionStream(chunkedResponse(cutAt(bytes, offsets)), actual.target);
          expect(actual.calls).toEqual(decodedCalls(bytes));
        },
      ),
      { numRuns: 500 },
    );
  });
});

describe("reading byte garbage", () => {
  const ownErrors = [EMPTY_AI_RESPONSE, INVALID_AI_RESPONSE, INVALID_STREAMING_RESPONSE];
  // Raw bytes, some of them behind "data:" so the event path sees garbage too. No such line can
  // carry a completion text, so every body must fail.
  const garbageLine = fc.oneof(
    fc.uint8Array({ maxLength: 200 }),
    fc
      .uint8Array({ maxLength: 200 })
      .map((bytes) => new Uint8Array([...bytesOf("data: "), ...bytes])),
  );
  const garbage = fc
    .array(garbageLine, { maxLength: 8 })
    .map((lines) => new Uint8Array(lines.flatMap((line) => [...line, 0x0a])));

  it("fails with one of the reader's own errors and never waits for more", async () => {
    await fc.assert(
      fc.asyncProperty(
        garbage,
        cutOffsets,
        fc.constantFrom("text/event-stream", "text/plain", null),
        async (bytes, offsets, contentType) => {
          const { target } = recordingTarget();
          const reading = readCompletionStream(
            chunkedResponse(cutAt(bytes, offsets), contentType),
            target,
          );
          await expect(reading).rejects.toSatisfy(
            (error: unknown) => error instanceof Error && ownErrors.includes(error.message),
          );
        },
      ),
    );
  });
});
