// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { jsonStringText } from "./json-string-bytes";
import { bytesOf } from "./test-support/responses";

// What the reader does with a line out of the frame: decode it whole, then parse.
const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
const parsed = (content: Uint8Array) => JSON.parse(`"${decoder.decode(content)}"`) as unknown;

const hex = (unit: number, upper: boolean) => {
  const digits = unit.toString(16).padStart(4, "0");
  return upper ? digits.toUpperCase() : digits;
};

describe("jsonStringText", () => {
  // Any code unit, lone surrogates too, written as a server may: as it is where JSON allows it,
  // as a short escape, or as `\uXXXX` in either case; and bytes that are no valid UTF-8 at all.
  const codeUnit = fc.integer({ min: 0, max: 0xffff });
  const written = fc.oneof(
    fc.tuple(codeUnit, fc.boolean()).map(([unit, upper]) => bytesOf(`\\u${hex(unit, upper)}`)),
    fc.constantFrom('\\"', "\\\\", "\\/", "\\b", "\\f", "\\n", "\\r", "\\t").map(bytesOf),
    fc
      .string({ unit: "grapheme", maxLength: 3 })
      .map((text) => bytesOf(JSON.stringify(text).slice(1, -1))),
    fc.constantFrom("ß", "🌙", "\u2028", "\ufeff", "/", "\u007f").map(bytesOf),
    fc
      .constantFrom(0x80, 0xbf, 0xc3, 0xe2, 0x82, 0xed, 0xa0, 0xf0, 0x9f, 0xf4, 0xff)
      .map((byte) => new Uint8Array([byte])),
  );
  const content = fc
    .array(written, { maxLength: 12 })
    .map((parts) => new Uint8Array(parts.flatMap((part) => [...part])));

  it("reads a string's bytes as decoding and parsing them does", () => {
    fc.assert(
      fc.property(content, fc.nat(3), (bytes, offset) => {
        // Somewhere inside a larger buffer, as the reader's piece is.
        const buffer = new Uint8Array(offset + bytes.length + 2);
        buffer.set(bytes, offset);
        expect(jsonStringText(buffer, offset, offset + bytes.length)).toBe(parsed(bytes));
      }),
      { numRuns: 2_000 },
    );
  });

  it.each([
    ["a surrogate pair", bytesOf("\\ud83c\\udf19"), "🌙"],
    ["a lone surrogate", bytesOf("a\\uD800b"), "a\ud800b"],
    [
      "a run longer than the short decoder takes",
      bytesOf(`${"ä".repeat(40)}\\t`),
      `${"ä".repeat(40)}\t`,
    ],
    ["a broken sequence cut by an escape", new Uint8Array([0xc3, ...bytesOf("\\n")]), "\ufffd\n"],
  ])("reads %s", (_, bytes, text) => {
    expect(jsonStringText(bytes, 0, bytes.length)).toBe(text);
    expect(parsed(bytes)).toBe(text);
  });
});
