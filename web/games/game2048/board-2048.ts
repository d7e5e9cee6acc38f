// 2048's board: 16 values row by row, 0 for an empty cell. A move slides every tile one way,
// equal neighbours merge once, and a new tile appears.
import { randomIndex, type RandomSource } from "../frame/random-source";

export type Board2048 = readonly number[];
export type Direction2048 = "left" | "right" | "up" | "down";

export const SIZE_2048 = 4;
export const GOAL_2048 = 2048;
const DIRECTIONS: readonly Direction2048[] = ["left", "right", "up", "down"];

/** A copy with one new tile (2, or 4 one time in ten) on an empty cell, if there is one. */
export function spawnTile(board: Board2048, random: RandomSource): number[] {
  const next = [...board];
  const empty = next.flatMap((value, index) => (value === 0 ? [index] : []));
  if (empty.length === 0) return next;
  const place = empty[randomIndex(random, empty.length)] as number;
  next[place] = random() < 0.9 ? 2 : 4;
  return next;
}

export function newBoard2048(random: RandomSource): number[] {
  const empty = Array.from({ length: SIZE_2048 * SIZE_2048 }, () => 0);
  return spawnTile(spawnTile(empty, random), random);
}

/** A line ordered from the side the tiles move towards: its new values and the score gained. */
export function mergeLine(line: readonly number[]): { line: number[]; gain: number } {
  const tiles = line.filter((value) => value !== 0);
  const merged: number[] = [];
  let gain = 0;
  for (let i = 0; i < tiles.length; i += 1) {
    const value = tiles[i] as number;
    if (value === tiles[i + 1]) {
      merged.push(value * 2);
      gain += value * 2;
      i += 1;
    } else {
      merged.push(value);
    }
  }
  while (merged.length < SIZE_2048) merged.push(0);
  return { line: merged, gain };
}

/** The board indexes of line `k`, starting at the side the tiles move towards. */
function lineIndexes(direction: Direction2048, k: number): number[] {
  const steps = Array.from({ length: SIZE_2048 }, (_, i) => i);
  const along = direction === "left" || direction === "right";
  const indexes = steps.map((i) => (along ? k * SIZE_2048 + i : i * SIZE_2048 + k));
  return direction === "right" || direction === "down" ? indexes.reverse() : indexes;
}

export function slideBoard(
  board: Board2048,
  direction: Direction2048,
): { board: number[]; moved: boolean; gain: number } {
  const next = [...board];
  let gain = 0;
  for (let k = 0; k < SIZE_2048; k += 1) {
    const indexes = lineIndexes(direction, k);
    const merged = mergeLine(indexes.map((index) => board[index] ?? 0));
    indexes.forEach((index, i) => {
      next[index] = merged.line[i] ?? 0;
    });
    gain += merged.gain;
  }
  return { board: next, moved: next.some((value, i) => value !== board[i]), gain };
}

export function move2048(
  board: Board2048,
  direction: Direction2048,
  random: RandomSource,
): { board: number[]; moved: boolean; gain: number } {
  const slid = slideBoard(board, direction);
  return slid.moved ? { ...slid, board: spawnTile(slid.board, random) } : slid;
}

export function canMove2048(board: Board2048): boolean {
  return board.includes(0) || DIRECTIONS.some((direction) => slideBoard(board, direction).moved);
}

export type Status2048 = "playing" | "won" | "lost";

/** The state after a move's board: won at a 2048 tile (even on a full board), else lost without moves. */
export function status2048(board: Board2048): Status2048 {
  if (board.some((value) => value >= GOAL_2048)) return "won";
  return canMove2048(board) ? "playing" : "lost";
}
