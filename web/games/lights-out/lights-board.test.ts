import { describe, expect, it } from "vitest";
import { allLightsOff, newLightsPuzzle, pressLight } from "./lights-board";

const dark = Array<boolean>(25).fill(false);
const lit = (board: readonly boolean[]) => board.flatMap((on, i) => (on ? [i] : []));

describe("pressLight", () => {
  it.each([
    ["a corner", 0, [0, 1, 5]],
    ["an edge", 2, [1, 2, 3, 7]],
    ["a right edge", 14, [9, 13, 14, 19]],
    ["an inner cell", 12, [7, 11, 12, 13, 17]],
  ])("%s switches its lights", (_, index, switched) => {
    expect(lit(pressLight(dark, index))).toEqual(switched);
  });
});

describe("newLightsPuzzle", () => {
  it("presses the centre when the twelve presses cancel out", () => {
    // Every draw presses cell 0; twelve presses of one cell leave the board dark.
    const puzzle = newLightsPuzzle(() => 0);
    expect(lit(puzzle)).toEqual([7, 11, 12, 13, 17]);
  });

  it("is solved by pressing the drawn cells again", () => {
    const cells = [3, 17, 17, 24, 0, 9, 12, 5, 21, 8, 3, 14];
    const queue = cells.map((cell) => (cell + 0.5) / 25);
    const puzzle = newLightsPuzzle(() => queue.shift() ?? 0);
    expect(allLightsOff(puzzle)).toBe(false);
    expect(allLightsOff(cells.reduce<boolean[]>(pressLight, [...puzzle]))).toBe(true);
  });
});
