import { describe, expect, it } from "vitest";
import {
  createMinesweeperBoard,
  isMinesweeperWon,
  minesweeperNeighbours,
  placeMines,
  revealCell,
  toggleFlag,
  type MineBoard,
} from "./mine-board";

/** Counts the draws, and always swaps with the first position. */
function countingRandom() {
  const counter = { draws: 0, random: () => ((counter.draws += 1), 0) };
  return counter;
}

/** A board with mines exactly at `mines`, counted. */
function boardWithMines(mines: number[]): MineBoard {
  const board = createMinesweeperBoard();
  const placed = board.map((cell) => ({ ...cell, mine: mines.includes(cell.id) }));
  return placed.map((cell) => ({
    ...cell,
    neighborMines: minesweeperNeighbours(placed, cell).filter((other) => other.mine).length,
  }));
}

describe("placeMines", () => {
  it.each([
    ["a corner", 0, 77],
    ["an edge", 4, 75],
    ["the middle", 40, 72],
  ])("a first reveal in %s shuffles %i candidates and places 10 mines", (_, first, candidates) => {
    const counter = countingRandom();
    const board = placeMines(createMinesweeperBoard(), first, 10, counter.random);
    expect(counter.draws).toBe(candidates - 1);
    expect(board.filter((cell) => cell.mine)).toHaveLength(10);
    const safe = [board[first]!, ...minesweeperNeighbours(board, board[first]!)];
    expect(safe.some((cell) => cell.mine)).toBe(false);
    // Since the first cell's neighbours hold no mine, it opens at least them all.
    const opened = revealCell(board, first).board.filter((cell) => cell.revealed);
    expect(opened.length).toBeGreaterThanOrEqual(safe.length);
  });

  it("counts every cell's neighbouring mines and ignores an unknown first cell", () => {
    const board = placeMines(createMinesweeperBoard(), 80, 10, Math.random);
    for (const cell of board) {
      const expected = minesweeperNeighbours(board, cell).filter((other) => other.mine).length;
      expect(cell.neighborMines).toBe(expected);
    }
    const empty = createMinesweeperBoard();
    expect(placeMines(empty, 81, 10, Math.random)).toBe(empty);
  });
});

describe("revealCell", () => {
  it("floods the empty area up to its numbers, never through a flag", () => {
    // A wall of mines in column 4 splits the board; the flag at 20 stays shut.
    const walled = boardWithMines([4, 13, 22, 31, 40, 49, 58, 67, 76]);
    const flagged = toggleFlag(walled, 20);
    const { board, exploded, changed } = revealCell(flagged, 0);
    expect({ exploded, changed }).toEqual({ exploded: false, changed: true });
    const open = board.filter((cell) => cell.revealed).map((cell) => cell.id);
    expect(open).not.toContain(20);
    expect(open).toContain(3);
    expect(open.some((id) => id % 9 > 4)).toBe(false);
  });

  it("reveals every mine, flagged ones too, when a mine is hit", () => {
    const board = toggleFlag(boardWithMines([0, 80]), 80);
    const result = revealCell(board, 0);
    expect(result.exploded).toBe(true);
    expect(result.board.filter((cell) => cell.revealed).map((cell) => cell.id)).toEqual([0, 80]);
    expect(result.board[80]!.flagged).toBe(true);
  });

  it.each([
    ["a flagged cell", (board: MineBoard) => toggleFlag(board, 10)],
    ["a revealed cell", (board: MineBoard) => revealCell(board, 10).board],
  ])("leaves %s unchanged", (_, prepare) => {
    const board = prepare(boardWithMines([0]));
    expect(revealCell(board, 10)).toEqual({ board, exploded: false, changed: false });
  });

  it("a game is won once every safe cell is open", () => {
    const board = boardWithMines([0]);
    expect(isMinesweeperWon(revealCell(board, 80).board)).toBe(true);
  });
});

describe("toggleFlag", () => {
  it("refuses an eleventh flag but still takes one away", () => {
    let board: MineBoard = createMinesweeperBoard();
    for (let id = 0; id < 10; id += 1) board = toggleFlag(board, id);
    expect(toggleFlag(board, 10)).toBe(board);
    expect(toggleFlag(board, 3)[3]!.flagged).toBe(false);
  });

  it("does not flag a revealed cell", () => {
    const board = revealCell(boardWithMines([0]), 80).board;
    expect(toggleFlag(board, 80)).toBe(board);
  });
});
