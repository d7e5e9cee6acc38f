import { cutText, EPOCH_ISO } from "../shell/record-helpers";

// The stored results of the waiting-time games. Each list is whatever an older version, a backup
// or a hand edit left behind, so every entry is read field by field and a bad one is dropped.

export interface TetrisHighScore {
  id: string;
  name: string;
  score: number;
  lines: number;
  createdAt: string;
}

export interface SnakeHighScore {
  id: string;
  name: string;
  score: number;
  createdAt: string;
}

export interface StixHighScore {
  id: string;
  name: string;
  score: number;
  level: number;
  createdAt: string;
}

/** The maze game's list. */
export interface PacmanHighScore {
  id: string;
  name: string;
  score: number;
  level: number;
  createdAt: string;
}

export interface SokobanRecord {
  levelSet: string;
  level: number;
  moves: number;
  pushes: number;
  name: string;
  createdAt: string;
}

/** Records of an older level set describe other levels and are never compared with these. */
export const SOKOBAN_LEVEL_SET = "3.5.6";
export const SOKOBAN_LEVEL_COUNT = 10;
export const RESULT_LIST_SIZE = 10;
export const DEFAULT_RESULT_NAME = "Spieler";

const ID_MAX_CHARS = 100;
const NAME_MAX_CHARS = 60;

/** The usual conversion of a JSON value to a number; a numeric text counts as its number. */
export function storedNumber(value: unknown): number {
  return Number(value);
}

export function isWholeNumberIn(value: number, min: number, max: number): boolean {
  return Number.isSafeInteger(value) && value >= min && value <= max;
}

/** A stored id that is not blank, cut (not trimmed); else undefined. */
export function storedId(value: unknown): string | undefined {
  return typeof value === "string" && value.trim() !== ""
    ? cutText(value, ID_MAX_CHARS)
    : undefined;
}

export function storedName(value: unknown): string {
  const name = typeof value === "string" ? value.trim() : "";
  return name === "" ? DEFAULT_RESULT_NAME : cutText(name, NAME_MAX_CHARS);
}

/** A date text the parser accepts is kept as stored; anything else is the start of 1970. */
export function storedCreatedAt(value: unknown): string {
  return typeof value === "string" && !Number.isNaN(Date.parse(value)) ? value : EPOCH_ISO;
}

export function olderFirst(a: { createdAt: string }, b: { createdAt: string }): number {
  return Date.parse(a.createdAt) - Date.parse(b.createdAt);
}

/** The list a stored text holds: no text, empty text or text that is not JSON give none. */
export function readStoredList<T>(text: string | null, normalize: (value: unknown) => T[]): T[] {
  if (!text) return [];
  let value: unknown;
  try {
    value = JSON.parse(text) as unknown;
  } catch {
    return [];
  }
  return normalize(value);
}
