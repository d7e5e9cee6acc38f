import { describe, expect, it } from "vitest";
import { rowWindow } from "./row-window";

// Rows of 20 px in a view of 100 px, two rows of margin on either side.
const base = { scrolledPast: 0, viewHeight: 100, rowPitch: 20, rowCount: 1_000, margin: 2 };

describe("the rows a long list draws", () => {
  it.each([
    ["at the top: the view and the margin below", {}, { start: 0, end: 8 }],
    ["scrolled into the middle", { scrolledPast: 2_000 }, { start: 98, end: 108 }],
    ["between two rows' tops", { scrolledPast: 2_010 }, { start: 98, end: 108 }],
    ["at the very end", { scrolledPast: 19_900 }, { start: 993, end: 1_000 }],
    ["scrolled past the end", { scrolledPast: 50_000 }, { start: 999, end: 1_000 }],
    ["the list starting below the view's top", { scrolledPast: -300 }, { start: 0, end: 3 }],
    ["a list shorter than the view", { rowCount: 3 }, { start: 0, end: 3 }],
    ["an empty list", { rowCount: 0 }, { start: 0, end: 0 }],
    ["a row height not yet known", { rowPitch: 0 }, { start: 0, end: 5 }],
  ])("%s", (_case, change, expected) => {
    expect(rowWindow({ ...base, ...change })).toEqual(expected);
  });

  it("draws each row somewhere along a scroll, never more than the view and its margins", () => {
    const drawn = new Set<number>();
    for (let scrolledPast = 0; scrolledPast <= 20_000; scrolledPast += 20) {
      const { start, end } = rowWindow({ ...base, scrolledPast });
      expect(end - start).toBeLessThanOrEqual(10);
      for (let index = start; index < end; index += 1) drawn.add(index);
    }
    expect(drawn.size).toBe(1_000);
  });
});
