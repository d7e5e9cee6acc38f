// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { Utf8ChunkDecoder } from "./utf8-chunk-decoder";

/** `bytes` cut at the given offsets (any order, repeats allowed), as a network may cut them. */
function cutAt(bytes: Uint8Array, offsets: readonly number[]): Uint8Array[] {
  const cuts = [...new Set(offsets.map((offset) => offset % (bytes.length + 1)))].sort(
    (a, b) => a - b,
  );
  return [...cuts, bytes.length].map((cut, index, all) =>
    bytes.subarray(index === 0 ? 0 : all[index - 1], cut),
  );
}

/** The text of all pieces and of the end of the stream. */
function decodeAll(pieces: readonly Uint8Array[]) {
  const decoder = new Utf8ChunkDecoder();
  const texts = pieces.map((piece) => decoder.decode(piece));
  return texts.join("") + decoder.finish();
}

function streamingDecode(pieces: readonly Uint8Array[]) {
  const decoder = new TextDecoder();
  return pieces.map((piece) => decoder.decode(piece, { stream: true })).join("") + decoder.decode();
}

const encode = (text: string) => new TextEncoder().encode(text);
// Lead and continuation bytes of every length, broken sequences, over-long and surrogate forms.
const utf8ish = fc.array(
  fc.oneof(
    fc.integer({ min: 0, max: 255 }),
    fc.constantFrom(0xc0, 0xc3, 0xe0, 0xe2, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0x80, 0xbf, 0xa0),
  ),
  { maxLength: 60 },
);

describe("Utf8ChunkDecoder", () => {
  it.each([
    [
      "a two-byte letter cut in half",
      [
        [0x53, 0xc3],
        [0xa4, 0x6c],
      ],
      "Säl",
    ],
    ["a four-byte emoji cut into single bytes", [[0xf0], [0x9f], [0x8c], [0x99]], "🌙"],
    [
      "a byte order mark at the start, cut",
      [
        [0xef, 0xbb],
        [0xbf, 0x61],
      ],
      "a",
    ],
    ["a byte order mark starting a later piece", [[0x61], [0xef, 0xbb, 0xbf, 0x62]], "a\uFEFFb"],
    [
      "a sequence broken by a new lead byte",
      [
        [0xe2, 0x82],
        [0xc3, 0xa4],
      ],
      "\uFFFDä",
    ],
    ["a sequence still open at the end", [[0x61, 0xf0, 0x9f]], "a\uFFFD"],
  ])("decodes %s", (_, pieces, expected) => {
    expect(decodeAll(pieces.map((piece) => new Uint8Array(piece)))).toBe(expected);
  });

  it("holds back only a character cut at a piece's end", () => {
    const decoder = new Utf8ChunkDecoder();
    expect(decoder.decode(encode("Grüße").subarray(0, 3))).toBe("Gr");
    expect(decoder.decode(encode("Grüße").subarray(3))).toBe("üße");
  });

  it("gives a streaming decoder's text for any bytes cut anywhere", () => {
    fc.assert(
      fc.property(utf8ish, fc.array(fc.nat(), { maxLength: 20 }), (values, offsets) => {
        const pieces = cutAt(new Uint8Array(values), offsets);
        expect(decodeAll(pieces)).toBe(streamingDecode(pieces));
      }),
      { numRuns: 2000 },
    );
  });
});
