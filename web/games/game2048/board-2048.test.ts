import { describe, expect, it } from "vitest";
import { canMove2048, mergeLine, slideBoard, spawnTile, status2048 } from "./board-2048";

/** A fixed sequence of random draws, repeated. */
const draws =
  (...values: number[]) =>
  () => {
    const value = values.shift() ?? 0;
    values.push(value);
    return value;
  };

describe("mergeLine", () => {
  it.each([
    [[2, 2, 2, 0], [4, 2, 0, 0], 4],
    [[2, 2, 2, 2], [4, 4, 0, 0], 8],
    [[4, 4, 8, 0], [8, 8, 0, 0], 8],
    [[2, 2, 4, 4], [4, 8, 0, 0], 12],
    [[0, 2, 0, 2], [4, 0, 0, 0], 4],
    [[2, 4, 8, 16], [2, 4, 8, 16], 0],
  ])("%j → %j, +%i", (line, merged, gain) => {
    expect(mergeLine(line)).toEqual({ line: merged, gain });
  });
});

describe("slideBoard", () => {
  const board = [2, 2, 4, 4, 0, 0, 0, 2, 2, 0, 0, 0, 2, 0, 0, 0];

  it.each([
    ["left", [4, 8, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0], 12],
    ["right", [0, 0, 4, 8, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2], 12],
    ["up", [4, 2, 4, 4, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0], 4],
    ["down", [0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 4, 4, 2, 4, 2], 4],
  ] as const)("%s", (direction, expected, gain) => {
    expect(slideBoard(board, direction)).toEqual({ board: expected, moved: true, gain });
  });

  it("a move into a wall changes nothing", () => {
    const packed = [2, 4, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
    expect(slideBoard(packed, "left")).toEqual({ board: packed, moved: false, gain: 0 });
  });
});

describe("the end of a 2048 game", () => {
  const full = [2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 2];

  it("a full board without equal neighbours is lost", () => {
    expect(canMove2048(full)).toBe(false);
    expect(status2048(full)).toBe("lost");
  });

  it("a 2048 tile wins even on a full board without moves", () => {
    expect(status2048([2048, ...full.slice(1)])).toBe("won");
  });
});

describe("spawnTile", () => {
  it("places a 2 below 0.9 and a 4 from 0.9 on the drawn empty cell", () => {
    const board = [2, 0, 2, 0, ...Array<number>(12).fill(2)];
    expect(spawnTile(board, draws(0.99, 0.89))[3]).toBe(2);
    expect(spawnTile(board, draws(0, 0.9))[1]).toBe(4);
  });

  it("leaves a full board as it is", () => {
    const full = Array<number>(16).fill(2);
    expect(spawnTile(full, draws(0.5))).toEqual(full);
  });
});
