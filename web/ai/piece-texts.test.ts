// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { PieceTexts } from "./piece-texts";
import { utf8Text } from "./utf8-text";

describe("PieceTexts", () => {
  // Few byte values and short pieces: pieces repeat, and different ones meet in one slot.
  const piece = fc
    .array(fc.constantFrom(0x61, 0x20, 0xc3, 0xa4, 0xf0, 0x9f, 0x8c, 0x99, 0xff), {
      maxLength: 40,
    })
    .map((values) => new Uint8Array(values));

  it("gives every piece its own text, however pieces repeat and share slots", () => {
    fc.assert(
      fc.property(fc.array(piece, { minLength: 1, maxLength: 600 }), (pieces) => {
        const texts = new PieceTexts();
        // One line buffer for all, as the reader reuses it: what is kept must not change with it.
        const line = new Uint8Array(64);
        const read = pieces.map((bytes) => {
          line.set(bytes, 3);
          return texts.text(line, 3, 3 + bytes.length);
        });
        expect(read).toEqual(pieces.map((bytes) => utf8Text(bytes, 0, bytes.length)));
      }),
      { numRuns: 200 },
    );
  });
});
