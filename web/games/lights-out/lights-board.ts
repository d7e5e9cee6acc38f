// Lights Out: 5 × 5 lights; a press switches a light and its direct neighbours. Puzzles are
// made by random presses from the dark board, so pressing the same cells again solves them.
import { randomIndex, type RandomSource } from "../frame/random-source";

export const LIGHTS_SIZE = 5;
const CELLS = LIGHTS_SIZE * LIGHTS_SIZE;
const CENTRE = 12;

export type LightsBoard = readonly boolean[];

export function pressLight(board: LightsBoard, index: number): boolean[] {
  const row = Math.floor(index / LIGHTS_SIZE);
  const column = index % LIGHTS_SIZE;
  const switched = new Set([index]);
  if (row > 0) switched.add(index - LIGHTS_SIZE);
  if (row < LIGHTS_SIZE - 1) switched.add(index + LIGHTS_SIZE);
  if (column > 0) switched.add(index - 1);
  if (column < LIGHTS_SIZE - 1) switched.add(index + 1);
  return board.map((lit, i) => (switched.has(i) ? !lit : lit));
}

export function allLightsOff(board: LightsBoard): boolean {
  return board.every((lit) => !lit);
}

export function newLightsPuzzle(random: RandomSource, presses = 12): boolean[] {
  let board: boolean[] = Array.from({ length: CELLS }, () => false);
  for (let i = 0; i < presses; i += 1) board = pressLight(board, randomIndex(random, CELLS));
  return allLightsOff(board) ? pressLight(board, CENTRE) : board;
}
