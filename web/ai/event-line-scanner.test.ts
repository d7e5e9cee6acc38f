// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { EventLineScanner } from "./event-line-scanner";
import { bytesOf } from "./test-support/responses";

const frame = { before: bytesOf('{"choices":[{"delta":{"content":"'), after: bytesOf('"}}]}') };

/** A JSON string's content: no quote or control character, and only valid escapes. */
const CONTENT = String.raw`(?:[\x20\x21\x23-\x5b\x5d-\uffff]|\\["\\/bfnrt]|\\u[0-9a-fA-F]{4})*`;
const FRAMED = new RegExp(
  String.raw`^data: *\{"choices":\[\{"delta":\{"content":"${CONTENT}"\}\}\]\}\r?$`,
);

/** What the scanner must make of one line (without its "\n"), read the slow way. */
function expectedOf(line: Uint8Array): unknown[] {
  if (line.length === 0) return [];
  const text = new TextDecoder().decode(line);
  if (!FRAMED.test(text)) return [["line", [...line]]];
  const event = JSON.parse(text.slice("data:".length).trim()) as {
    choices: [{ delta: { content: string } }];
  };
  return [["piece", event.choices[0].delta.content]];
}

function scan(chunks: readonly Uint8Array[], learnt = true): unknown[] {
  const taken: unknown[] = [];
  const scanner = new EventLineScanner({
    frame: () => (learnt ? frame : null),
    takePiece: (text) => taken.push(["piece", text]),
    takeLine: (bytes, length) => taken.push(["line", [...bytes.subarray(0, length)]]),
  });
  for (const chunk of chunks) scanner.push(chunk);
  scanner.finish();
  return taken;
}

function cutAt(bytes: Uint8Array, offsets: readonly number[]): Uint8Array[] {
  const cuts = [...new Set(offsets.map((offset) => offset % (bytes.length + 1)))].sort(
    (a, b) => a - b,
  );
  return [...cuts, bytes.length].map((cut, index, all) =>
    bytes.subarray(index === 0 ? 0 : all[index - 1], cut),
  );
}

describe("EventLineScanner", () => {
  // Lines in the frame, cut short anywhere and continued with bytes that may or may not fit
  // it, so a line leaves the frame in every part of it and must come out whole all the same.
  const pieceByte = fc.oneof(
    fc.constantFrom(0x61, 0x20, 0xc3, 0xa4, 0xf0, 0x9f, 0x8c, 0x99, 0xff, 0x7f),
    fc
      .constantFrom("\\n", '\\"', "\\u00E4", "\\ud83c", "\\x", "\\u12")
      .map((escape) => [...bytesOf(escape)]),
  );
  const tailByte = fc.constantFrom(0x22, 0x5c, 0x0d, 0x20, 0x09, 0x61, 0x7d, 0x5d, 0xc3, 0x3a);
  const line = fc
    .record({
      spaces: fc.nat(2),
      piece: fc.array(pieceByte, { maxLength: 8 }).map((parts) => parts.flat()),
      carriageReturn: fc.boolean(),
      keep: fc.option(fc.nat(60), { freq: 2 }),
      tail: fc.array(tailByte, { maxLength: 4 }),
    })
    .map(({ spaces, piece, carriageReturn, keep, tail }) => {
      const whole = [
        ...bytesOf(`data:${" ".repeat(spaces)}`),
        ...frame.before,
        ...piece,
        ...frame.after,
        ...(carriageReturn ? [0x0d] : []),
      ];
      return keep === null ? whole : [...whole.slice(0, keep), ...tail];
    });
  const body = fc.tuple(fc.array(line, { maxLength: 8 }), fc.boolean()).map(([lines, lastEnds]) => {
    const bytes = lines.flatMap((each) => [...each, 0x0a]);
    return new Uint8Array(lastEnds ? bytes : bytes.slice(0, -1));
  });
  const offsets = fc.array(fc.nat(), { maxLength: 30 });

  it("reads every line as reading it whole does, however the body is cut", () => {
    fc.assert(
      fc.property(body, offsets, (bytes, cuts) => {
        const lines: Uint8Array[] = [];
        let start = 0;
        for (let at = 0; at <= bytes.length; at += 1) {
          if (at < bytes.length && bytes[at] !== 0x0a) continue;
          lines.push(bytes.subarray(start, at));
          start = at + 1;
        }
        expect(scan(cutAt(bytes, cuts))).toEqual(lines.flatMap(expectedOf));
      }),
      { numRuns: 1_000 },
    );
  });

  // Every place a cut can fall, and a chunk per byte, for lines that stay in the frame and
  // lines that leave it in each of its parts.
  it.each([
    ["a plain piece", 'data: {"choices":[{"delta":{"content":"Die "}}]}'],
    ["no space and a carriage return", 'data:{"choices":[{"delta":{"content":"im"}}]}\r'],
    ["raw characters of two to four bytes", 'data:  {"choices":[{"delta":{"content":"ßä€🌙"}}]}'],
    [
      "escapes and a surrogate pair",
      String.raw`data: {"choices":[{"delta":{"content":"\"a\\b\/\n\u00e4\ud83c\udf19"}}]}`,
    ],
    ["a field that is no data field", 'date: {"choices":[{"delta":{"content":"x"}}]}'],
    ["another event", 'data: {"choices":[{"text":"x"}]}'],
    ["a control character in the piece", 'data: {"choices":[{"delta":{"content":"a\tb"}}]}'],
    ["a broken escape", String.raw`data: {"choices":[{"delta":{"content":"a\x"}}]}`],
    ["a broken code unit", String.raw`data: {"choices":[{"delta":{"content":"\u12g4"}}]}`],
    ["more after the piece", 'data: {"choices":[{"delta":{"content":"a"}}],"id":1}'],
    ["text after the frame", 'data: {"choices":[{"delta":{"content":"a"}}]} '],
    ["text after the carriage return", 'data: {"choices":[{"delta":{"content":"a"}}]}\rx'],
  ])("reads a line with %s however one cut or a cut per byte splits it", (_, line) => {
    const bytes = bytesOf(`${line}\n\n${line}`);
    const expected = [...expectedOf(bytesOf(line)), ...expectedOf(bytesOf(line))];
    for (let at = 0; at <= bytes.length; at += 1) {
      expect(scan([bytes.subarray(0, at), bytes.subarray(at)])).toEqual(expected);
    }
    expect(scan(cutAt(bytes, [...bytes.keys()]))).toEqual(expected);
  });

  it("hands on every line as it is while no frame is learnt", () => {
    const text = 'data: {"choices":[{"delta":{"content":"a"}}]}\n\n: ping\r\nlast';
    expect(scan(cutAt(bytesOf(text), [7, 40]), false)).toEqual(
      text
        .split("\n")
        .filter((each) => each !== "")
        .map((each) => ["line", [...bytesOf(each)]]),
    );
  });
});
