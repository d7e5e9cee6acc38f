// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import {
  EMPTY_AI_RESPONSE,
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
    takeWholeReply: (whole) => {
      text = whole;
    },
    get streamedText() {
      return text;
    },
  };
  return { pieces, target };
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
