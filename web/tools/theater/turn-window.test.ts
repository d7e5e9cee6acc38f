import { describe, expect, it } from "vitest";
import { turnWindow } from "./turn-window";

// Ten turns: the first three measured (50, 150, 100 px), the rest estimated at 100 px; a view of
// 200 px and one turn of margin on either side.
const heights = [50, 150, 100, ...Array.from({ length: 7 }, () => undefined)];
const base = { heights, estimate: 100, scrolledPast: 0, viewHeight: 200, margin: 1 };

describe("the turns a long stage history draws", () => {
  it.each([
    ["at the top", {}, { start: 0, end: 3, paddingTop: 0, paddingBottom: 700 }],
    [
      "a measured turn in view",
      { scrolledPast: 60 },
      { start: 0, end: 4, paddingTop: 0, paddingBottom: 600 },
    ],
    [
      "estimated turns in view",
      { scrolledPast: 500 },
      { start: 4, end: 8, paddingTop: 400, paddingBottom: 200 },
    ],
    [
      "a turn's bottom exactly at the view's top",
      { scrolledPast: 200 },
      { start: 1, end: 5, paddingTop: 50, paddingBottom: 500 },
    ],
    [
      "at the very end",
      { scrolledPast: 800 },
      { start: 7, end: 10, paddingTop: 700, paddingBottom: 0 },
    ],
    [
      "scrolled past the end",
      { scrolledPast: 5_000 },
      { start: 8, end: 10, paddingTop: 800, paddingBottom: 0 },
    ],
    [
      "the list starting below the view's top",
      { scrolledPast: -150 },
      { start: 0, end: 2, paddingTop: 0, paddingBottom: 800 },
    ],
    [
      "a view not yet laid out",
      { viewHeight: 0 },
      { start: 0, end: 2, paddingTop: 0, paddingBottom: 800 },
    ],
    ["an empty history", { heights: [] }, { start: 0, end: 0, paddingTop: 0, paddingBottom: 0 }],
  ])("%s", (_case, change, expected) => {
    expect(turnWindow({ ...base, ...change })).toEqual(expected);
  });

  it("keeps the drawn turns and the padding summing to the whole history along a scroll", () => {
    const mixed = Array.from({ length: 500 }, (_, index) =>
      index % 3 === 0 ? undefined : 40 + (index % 7) * 30,
    );
    const total = mixed.reduce<number>((sum, height) => sum + (height ?? 90), 0);
    const drawn = new Set<number>();
    for (let scrolledPast = 0; scrolledPast <= total; scrolledPast += 37) {
      const window = turnWindow({
        heights: mixed,
        estimate: 90,
        scrolledPast,
        viewHeight: 300,
        margin: 2,
      });
      const drawnHeight = mixed
        .slice(window.start, window.end)
        .reduce<number>((sum, height) => sum + (height ?? 90), 0);
      expect(window.paddingTop + drawnHeight + window.paddingBottom).toBe(total);
      expect(window.end - window.start).toBeLessThanOrEqual(300 / 40 + 2 + 4);
      for (let index = window.start; index < window.end; index += 1) drawn.add(index);
    }
    expect(drawn.size).toBe(500);
  });
});
