import { describe, expect, it } from "vitest";
import { NO_DRAWN_ROWS, rowBlocks, withDrawnRows } from "./drawn-rows";

const drawnFirsts = (blocks: ReturnType<typeof rowBlocks>) =>
  blocks.filter((block) => block.drawn).map((block) => block.first);

describe("drawn rows of a long chat", () => {
  it.each([
    ["a short chat is drawn whole", 30, [], -1, [0, 25]],
    ["a long chat draws its two ends", 200, [], -1, [0, 175]],
    [
      "the last block is short: the one before it holds part of the end",
      190,
      [],
      -1,
      [0, 150, 175],
    ],
    ["a message near the view draws its block", 200, [60], -1, [0, 50, 175]],
    ["the edited message's block is drawn", 200, [], 120, [0, 100, 175]],
  ])("%s", (_name, count, near, editing, firsts) => {
    const drawn = withDrawnRows(NO_DRAWN_ROWS, "c1", near);
    expect(drawnFirsts(rowBlocks(drawn, "c1", count, editing))).toEqual(firsts);
  });

  it("forgets another chat's blocks and keeps the same value when nothing is new", () => {
    const drawn = withDrawnRows(NO_DRAWN_ROWS, "c1", [60]);
    expect(withDrawnRows(drawn, "c1", [55, 74])).toBe(drawn);
    expect(drawnFirsts(rowBlocks(drawn, "c2", 200, -1))).toEqual([0, 175]);
    expect(withDrawnRows(drawn, "c2", []).blocks.size).toBe(0);
  });

  it("covers every message once, in order", () => {
    const blocks = rowBlocks(NO_DRAWN_ROWS, "c1", 103, -1);
    expect(blocks.map((block) => [block.first, block.end])).toEqual([
      [0, 25],
      [25, 50],
      [50, 75],
      [75, 100],
      [100, 103],
    ]);
  });
});
