import { isObject, type JsonObject } from "../shell/record-helpers";
import {
  isWholeNumberIn,
  olderFirst,
  readStoredList,
  RESULT_LIST_SIZE,
  storedCreatedAt,
  storedId,
  storedName,
  storedNumber,
  type PacmanHighScore,
  type SnakeHighScore,
  type StixHighScore,
  type TetrisHighScore,
} from "./result-records";

// The four ten-best lists. Each list has its own score rule, fallback id and ranking; reading,
// sorting and cutting are shared.

const MAX_WHOLE = Number.MAX_SAFE_INTEGER;

interface ScoreRule<T> {
  /** The entry at `index` of the stored array, or null when it breaks the list's rule. */
  read(entry: JsonObject, index: number): T | null;
  /** Ranks two entries; ties fall through to the older entry. */
  rank(a: T, b: T): number;
}

function normalizeScores<T extends { createdAt: string }>(value: unknown, rule: ScoreRule<T>): T[] {
  if (!Array.isArray(value)) return [];
  const kept: T[] = [];
  value.forEach((element: unknown, index) => {
    const entry = isObject(element) ? rule.read(element, index) : null;
    if (entry) kept.push(entry);
  });
  return kept.sort((a, b) => rule.rank(a, b) || olderFirst(a, b)).slice(0, RESULT_LIST_SIZE);
}

/** Rounded down; what is not a finite number counts as 0. */
function flooredOrZero(value: unknown): number {
  const number = storedNumber(value);
  return Number.isFinite(number) ? Math.floor(number) : 0;
}

function legacyId(index: number, score: number): string {
  return `legacy-${index}-${score}`;
}

const TETRIS: ScoreRule<TetrisHighScore> = {
  read(entry, index) {
    const score = flooredOrZero(entry.score);
    if (score < 1) return null;
    return {
      id: storedId(entry.id) ?? legacyId(index, score),
      name: storedName(entry.name),
      score,
      lines: Math.max(0, flooredOrZero(entry.lines)),
      createdAt: storedCreatedAt(entry.createdAt),
    };
  },
  rank: (a, b) => b.score - a.score || b.lines - a.lines,
};

const SNAKE_MAX_SCORE = 2_530;

const SNAKE: ScoreRule<SnakeHighScore> = {
  read(entry, index) {
    const score = storedNumber(entry.score);
    if (!isWholeNumberIn(score, 1, SNAKE_MAX_SCORE) || score % 10 !== 0) return null;
    return {
      id: storedId(entry.id) ?? legacyId(index, score),
      name: storedName(entry.name),
      score,
      createdAt: storedCreatedAt(entry.createdAt),
    };
  },
  rank: (a, b) => b.score - a.score,
};

const STIX_MAX_LEVEL = 1_000;

const STIX: ScoreRule<StixHighScore> = {
  read(entry, index) {
    const score = storedNumber(entry.score);
    const level = storedNumber(entry.level);
    if (!isWholeNumberIn(score, 1, MAX_WHOLE) || !isWholeNumberIn(level, 1, STIX_MAX_LEVEL)) {
      return null;
    }
    return {
      id: storedId(entry.id) ?? `stix-${index}`,
      name: storedName(entry.name),
      score,
      level,
      createdAt: storedCreatedAt(entry.createdAt),
    };
  },
  rank: (a, b) => b.score - a.score || b.level - a.level,
};

const PACMAN_MAX_SCORE = 1_000_000_000;
const PACMAN_MAX_LEVEL = 999;

const PACMAN: ScoreRule<PacmanHighScore> = {
  read(entry, index) {
    const score = storedNumber(entry.score);
    // Lists from before levels were recorded count as the first level.
    const level = entry.level === undefined || entry.level === null ? 1 : storedNumber(entry.level);
    if (!isWholeNumberIn(score, 1, PACMAN_MAX_SCORE) || score % 10 !== 0) return null;
    if (!isWholeNumberIn(level, 1, PACMAN_MAX_LEVEL)) return null;
    return {
      id: storedId(entry.id) ?? legacyId(index, score),
      name: storedName(entry.name),
      score,
      level,
      createdAt: storedCreatedAt(entry.createdAt),
    };
  },
  // Unlike Stix, the maze game does not rank equal scores by level.
  rank: (a, b) => b.score - a.score,
};

export function normalizeTetrisScores(value: unknown): TetrisHighScore[] {
  return normalizeScores(value, TETRIS);
}

export function normalizeSnakeScores(value: unknown): SnakeHighScore[] {
  return normalizeScores(value, SNAKE);
}

export function normalizeStixScores(value: unknown): StixHighScore[] {
  return normalizeScores(value, STIX);
}

export function normalizePacmanScores(value: unknown): PacmanHighScore[] {
  return normalizeScores(value, PACMAN);
}

// A new entry carries the newest time, so it ranks below every equal older one and is not kept
// when ten of those are.

export function addTetrisScore(list: unknown, entry: TetrisHighScore): TetrisHighScore[] {
  return normalizeTetrisScores([...normalizeTetrisScores(list), entry]);
}

export function addSnakeScore(list: unknown, entry: SnakeHighScore): SnakeHighScore[] {
  return normalizeSnakeScores([...normalizeSnakeScores(list), entry]);
}

export function addStixScore(list: unknown, entry: StixHighScore): StixHighScore[] {
  return normalizeStixScores([...normalizeStixScores(list), entry]);
}

export function addPacmanScore(list: unknown, entry: PacmanHighScore): PacmanHighScore[] {
  return normalizePacmanScores([...normalizePacmanScores(list), entry]);
}

export function readTetrisScores(text: string | null): TetrisHighScore[] {
  return readStoredList(text, normalizeTetrisScores);
}

export function readSnakeScores(text: string | null): SnakeHighScore[] {
  return readStoredList(text, normalizeSnakeScores);
}

export function readStixScores(text: string | null): StixHighScore[] {
  return readStoredList(text, normalizeStixScores);
}

export function readPacmanScores(text: string | null): PacmanHighScore[] {
  return readStoredList(text, normalizePacmanScores);
}
