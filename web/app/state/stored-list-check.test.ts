import { describe, expect, it } from "vitest";
import { createStoredListCheck } from "./stored-list-check";

// Only a record whose text is exactly the stored element at its place may take that element's
// id: a wrong match would make a later save store a text the page does not hold.

const RECORDS = [{ id: "a" }, { id: "b", t: "x,]" }, { id: "c" }];
const IDS = ["s.0", "s.1", "s.2"];

function taken(storedText: string, ids: readonly string[] = IDS): string[] {
  const accepted: string[] = [];
  const check = createStoredListCheck(RECORDS, storedText, ids, (record, id, text) => {
    expect(text).toBe(JSON.stringify(record));
    accepted.push(id);
  });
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
  ])("%s", (_name, storedText, expected) => {
    expect(taken(storedText)).toEqual(expected);
  });

  it("takes no record past the ids the native side holds", () => {
    expect(taken(JSON.stringify(RECORDS), ["s.0"])).toEqual(["s.0"]);
  });
});
