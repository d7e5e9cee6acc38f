import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { createStoredListCheck, writesAs, type StoredListReading } from "./stored-list-check";

// Only a record whose text is exactly the stored element at its place may take that element's
// id: a wrong match would make a later save store a text the page does not hold.

const RECORDS = [{ id: "a" }, { id: "b", t: "x,]" }, { id: "c" }];
const IDS = ["s.0", "s.1", "s.2"];

/** What the load reads of a stored list: its elements, and which are written as they read. */
function readingOf(storedText: string): StoredListReading {
  let records: unknown;
  try {
    records = JSON.parse(storedText);
  } catch {
    return {};
  }
  if (!Array.isArray(records)) return {};
  const lengths = records.map((record) => JSON.stringify(record).length);
  // Lengths counted as the native side counts them: from the list's start, without space.
  return { records, writtenLengths: storedText.includes(" ") ? lengths.map(() => null) : lengths };
}

function taken(
  storedText: string,
  ids: readonly string[] = IDS,
  reading: StoredListReading = {},
): string[] {
  const accepted: string[] = [];
  const accept = (record: unknown, id: string, text: string) => {
    expect(text).toBe(JSON.stringify(record));
    accepted.push(id);
  };
  const check = createStoredListCheck(RECORDS, storedText, ids, accept, reading);
  while (check.step()) continue;
  expect(check.step()).toBe(false);
  return accepted;
}

describe("the records held against the stored list", () => {
  it.each([
    ["every record as stored", JSON.stringify(RECORDS), IDS],
    [
      "a record changed since: it and those after it are sent",
      '[{"id":"a"},{"id":"b"},{"id":"c"}]',
      ["s.0"],
    ],
    ["space between the elements", '[{"id":"a"}, {"id":"b","t":"x,]"},{"id":"c"}]', ["s.0"]],
    [
      "a record's text only the start of its element",
      '[{"id":"a"}1,{"id":"b","t":"x,]"},{"id":"c"}]',
      [],
    ],
    ["more records than stored elements", '[{"id":"a"},{"id":"b","t":"x,]"}]', ["s.0", "s.1"]],
    ["not a list", '{"id":"a"}', []],
    ["space before the list", ` ${JSON.stringify(RECORDS)}`, []],
    [
      "a record's members in another order than stored",
      '[{"id":"a"},{"t":"x,]","id":"b"},{"id":"c"}]',
      ["s.0"],
    ],
  ])("%s", (_name, storedText, expected) => {
    expect(taken(storedText)).toEqual(expected);
    // Read as written, the records are compared with the elements instead of written again.
    expect(taken(storedText, IDS, readingOf(storedText))).toEqual(expected);
  });

  it("trusts a length only at an element's start and only for a record that writes as it", () => {
    const storedText = JSON.stringify(RECORDS);
    const records = JSON.parse(storedText) as unknown[];
    const lengths = RECORDS.map((record) => JSON.stringify(record).length);
    const cases: [string, StoredListReading, string[]][] = [
      ["as read", { records, writtenLengths: lengths }, IDS],
      ["no lengths", { records, writtenLengths: [null, null, null] }, IDS],
      [
        "another element read",
        { records: [records[0], {}, records[2]], writtenLengths: lengths },
        IDS,
      ],
    ];
    for (const [name, reading, expected] of cases) {
      expect(taken(storedText, IDS, reading), name).toEqual(expected);
    }
    const spaced = '[{"id":"a"}, {"id":"b","t":"x,]"},{"id":"c"}]';
    const spacedReading = { records, writtenLengths: lengths };
    expect(taken(spaced, IDS, spacedReading)).toEqual(["s.0"]);
  });

  it("takes no record past the ids the native side holds", () => {
    expect(taken(JSON.stringify(RECORDS), ["s.0"])).toEqual(["s.0"]);
  });
});

describe("a record that writes as the value its element reads as", () => {
  class Stamp {
    toJSON() {
      return "stamp";
    }
  }
  it.each([
    [
      "the same members in the same order",
      { a: 1, b: [true, null] },
      '{"a":1,"b":[true,null]}',
      true,
    ],
    ["a member left out when written", { a: 1, b: undefined }, '{"a":1}', true],
    ["members in another order", { b: 2, a: 1 }, '{"a":1,"b":2}', false],
    ["a member more", { a: 1, c: 0 }, '{"a":1}', false],
    ["a member fewer", {}, '{"a":1}', false],
    ["a value changed deep inside", { a: [{ b: "y" }] }, '{"a":[{"b":"x"}]}', false],
    ["a list one longer", [1, 2], "[1]", false],
    ["a list for an object", [], "{}", false],
    ["an instance that writes itself", new Stamp(), "{}", false],
    ["a date", new Date(0), "{}", false],
    ["a hole for null", [undefined], "[null]", false],
  ])("%s: %s", (_name, value, text, expected) => {
    expect(writesAs(value, JSON.parse(text))).toBe(expected);
  });

  it("never says so of a value written otherwise", () => {
    const json = fc.jsonValue({ maxDepth: 3 });
    fc.assert(
      fc.property(json, json, fc.boolean(), (first, second, same) => {
        const value = JSON.parse(JSON.stringify(first)) as unknown;
        const read = JSON.parse(JSON.stringify(same ? first : second)) as unknown;
        if (writesAs(value, read)) expect(JSON.stringify(value)).toBe(JSON.stringify(read));
        if (same) expect(writesAs(value, read)).toBe(true);
      }),
    );
  });
});
