// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { shortUtf8Text, utf8Text } from "./utf8-text";

const decoder = new TextDecoder("utf-8", { ignoreBOM: true });

describe("shortUtf8Text", () => {
  // Every lead byte with the continuation values at the edges of each lead's ranges, so each
  // over-long, surrogate and past-the-end form is met, between ASCII letters and cut short.
  const edges = [0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xff];

  it("reads every short sequence as the engine's decoder does", () => {
    const read: string[] = [];
    const decoded: string[] = [];
    for (let lead = 0x80; lead <= 0xff; lead += 1) {
      for (const second of edges) {
        for (const third of edges) {
          for (const fourth of [0x80, 0xbf, 0x41]) {
            const bytes = new Uint8Array([0x61, lead, second, third, fourth, 0x62]);
            for (let end = 2; end <= bytes.length; end += 1) {
              read.push(shortUtf8Text(bytes, 0, end));
              decoded.push(decoder.decode(bytes.subarray(0, end)));
            }
          }
        }
      }
    }
    expect(read).toEqual(decoded);
  });

  it("reads any bytes, short or long, as the engine's decoder does", () => {
    fc.assert(
      fc.property(fc.uint8Array({ maxLength: 80 }), fc.nat(), (bytes, from) => {
        const start = from % (bytes.length + 1);
        expect(shortUtf8Text(bytes, start, bytes.length)).toBe(
          utf8Text(bytes, start, bytes.length),
        );
      }),
      { numRuns: 2000 },
    );
  });

  it("keeps a byte order mark", () => {
    expect(shortUtf8Text(new Uint8Array([0xef, 0xbb, 0xbf, 0x61]), 0, 4)).toBe("\uFEFFa");
  });
});
