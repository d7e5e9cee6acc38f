// Minesweeper's board: 9 × 9 cells with 10 mines, placed only at the first reveal so that it
// and its neighbours are safe. Every change makes a new board.
import { shuffled, type RandomSource } from "../frame/random-source";

export const MINE_ROWS = 9;
export const MINE_COLUMNS = 9;
export const MINE_COUNT = 10;

export interface MineCell {
  readonly id: number;
  readonly row: number;
  readonly column: number;
  readonly mine: boolean;
  readonly neighborMines: number;
  readonly revealed: boolean;
  readonly flagged: boolean;
}

export type MineBoard = readonly MineCell[];

export function createMinesweeperBoard(rows = MINE_ROWS, columns = MINE_COLUMNS): MineCell[] {
  return Array.from({ length: rows * columns }, (_, id) => ({
    id,
    row: Math.floor(id / columns),
    column: id % columns,
    mine: false,
    neighborMines: 0,
    revealed: false,
    flagged: false,
  }));
}

export function minesweeperNeighbours(board: MineBoard, cell: MineCell): MineCell[] {
  return board.filter(
    (other) =>
      other.id !== cell.id &&
      Math.abs(other.row - cell.row) <= 1 &&
      Math.abs(other.column - cell.column) <= 1,
  );
}

/** Mines on shuffled cells other than the first revealed cell and its neighbours. */
export function placeMines(
  board: MineBoard,
  firstId: number,
  mines = MINE_COUNT,
  random: RandomSource = Math.random,
): MineBoard {
  const first = board[firstId];
  if (!first) return board;
  const safe = new Set([firstId, ...minesweeperNeighbours(board, first).map((cell) => cell.id)]);
  const candidates = board.filter((cell) => !safe.has(cell.id)).map((cell) => cell.id);
  const mined = new Set(shuffled(candidates, random).slice(0, mines));
  const placed = board.map((cell) => ({ ...cell, mine: mined.has(cell.id) }));
  return placed.map((cell) => ({
    ...cell,
    neighborMines: minesweeperNeighbours(placed, cell).filter((other) => other.mine).length,
  }));
}

export interface RevealResult {
  readonly board: MineBoard;
  readonly exploded: boolean;
  readonly changed: boolean;
}

/** Opens a cell; a cell without neighbouring mines opens its neighbours too, never a flag. */
export function revealCell(board: MineBoard, id: number): RevealResult {
  const cell = board[id];
  if (!cell || cell.revealed || cell.flagged) return { board, exploded: false, changed: false };
  if (cell.mine) {
    return {
      board: board.map((other) => (other.mine ? { ...other, revealed: true } : other)),
      exploded: true,
      changed: true,
    };
  }
  const seen = new Set<number>();
  const stack = [id];
  while (stack.length > 0) {
    const topId = stack.pop() as number;
    const top = board[topId];
    if (seen.has(topId) || !top || top.mine || top.flagged) continue;
    seen.add(topId);
    if (top.neighborMines !== 0) continue;
    for (const next of minesweeperNeighbours(board, top)) {
      if (!next.mine && !next.flagged && !seen.has(next.id)) stack.push(next.id);
    }
  }
  return {
    board: board.map((other) => (seen.has(other.id) ? { ...other, revealed: true } : other)),
    exploded: false,
    changed: seen.size > 0,
  };
}

export function flaggedCount(board: MineBoard): number {
  return board.filter((cell) => cell.flagged).length;
}

/** Switches a flag; a covered cell takes no flag once every mine has one. */
export function toggleFlag(board: MineBoard, id: number, mines = MINE_COUNT): MineBoard {
  const cell = board[id];
  if (!cell || cell.revealed) return board;
  if (!cell.flagged && flaggedCount(board) >= mines) return board;
  return board.map((other) => (other.id === id ? { ...other, flagged: !other.flagged } : other));
}

export function isMinesweeperWon(board: MineBoard): boolean {
  return board.every((cell) => cell.mine || cell.revealed);
}

export function flagAllMines(board: MineBoard): MineBoard {
  return board.map((cell) => (cell.mine ? { ...cell, flagged: true } : cell));
}
