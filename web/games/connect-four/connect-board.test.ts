import { describe, expect, it } from "vitest";
import {
  chooseComputerColumn,
  connectFourOutcome,
  dropDisc,
  emptyConnectBoard,
  hasFour,
  type ConnectBoard,
} from "./connect-board";

/** A board from six rows of seven characters: "." empty, "x" the player, "o" ZANTO. */
function board(...rows: string[]): ConnectBoard {
  return rows
    .join("")
    .split("")
    .map((cell) => (cell === "x" ? 1 : cell === "o" ? 2 : 0));
}

describe("chooseComputerColumn", () => {
  it("answers the player's disc in the leftmost column with the centre", () => {
    expect(chooseComputerColumn(dropDisc(emptyConnectBoard(), 0, 1).board)).toBe(3);
  });

  it.each([
    [
      "wins rather than blocks",
      board(".......", ".......", ".......", "o......", "o.....x", "o...xxx"),
      0,
    ],
    [
      "blocks the one open end",
      board(".......", ".......", ".......", ".......", ".......", "oxxx..."),
      4,
    ],
    [
      "blocks the end that comes first in 3, 2, 4, 1, 5, 0, 6",
      board(".......", ".......", ".......", ".......", "....o..", ".oxxx.."),
      5,
    ],
    [
      "takes the next free column nearest the centre",
      board("...x...", "...o...", "...x...", "...o...", "...x...", "...o..."),
      2,
    ],
  ])("%s", (_, position, column) => {
    expect(chooseComputerColumn(position)).toBe(column);
  });

  it("answers −1 on a full board", () => {
    expect(chooseComputerColumn(board(...Array<string>(6).fill("xoxoxox")))).toBe(-1);
  });
});

describe("hasFour", () => {
  it.each([
    [
      "vertical at the right edge",
      board(".......", ".......", "......x", "......x", "......x", "......x"),
    ],
    [
      "horizontal along the top",
      board("xxxx...", ".......", ".......", ".......", ".......", "......."),
    ],
    [
      "diagonal down-right",
      board("x......", ".x.....", "..x....", "...x...", ".......", "......."),
    ],
    [
      "diagonal down-left into the corner",
      board(".......", ".......", "...x...", "..x....", ".x.....", "x......"),
    ],
  ])("sees a four %s", (_, position) => {
    expect(hasFour(position, 1)).toBe(true);
    expect(hasFour(position, 2)).toBe(false);
  });

  it("does not count three, nor a four wrapped over a row's end", () => {
    expect(
      hasFour(board(".......", ".......", ".......", ".......", ".....xx", "xx....."), 1),
    ).toBe(false);
  });
});

describe("dropDisc and the outcome", () => {
  it("stacks from the bottom and refuses a full or unknown column", () => {
    let position = emptyConnectBoard() as ConnectBoard;
    for (let row = 5; row >= 0; row -= 1) {
      const drop = dropDisc(position, 2, 1);
      expect(drop.row).toBe(row);
      position = drop.board;
    }
    expect(dropDisc(position, 2, 2)).toEqual({ board: position, row: -1, placed: false });
    expect(dropDisc(position, 7, 2).placed).toBe(false);
    expect(dropDisc(position, -1, 2).placed).toBe(false);
  });

  it("tells a draw on a full board without four", () => {
    const full = board("xxoxxox", "ooxooxo", "xxoxxox", "ooxooxo", "xxoxxox", "ooxooxo");
    expect(connectFourOutcome(full)).toBe("draw");
    expect(connectFourOutcome(emptyConnectBoard())).toBe("playing");
  });
});
