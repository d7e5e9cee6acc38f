import type { Cell } from "../records";
import { now } from "../shell/clock";
import { makeId } from "../shell/ids";
import {
  DEFAULT_RESULT_NAME,
  isWholeNumberIn,
  SOKOBAN_LEVEL_COUNT,
  SOKOBAN_LEVEL_SET,
  type PacmanHighScore,
  type SnakeHighScore,
  type SokobanRecord,
  type StixHighScore,
  type TetrisHighScore,
} from "./result-records";
import { addPacmanScore, addSnakeScore, addStixScore, addTetrisScore } from "./score-lists";
import { addSokobanRecord, beatsSokobanRecord } from "./sokoban-records";

// What a game calls with a finished result. A result that fails the recorder's check changes
// nothing and saves nothing; every other one replaces its list and is saved at once, so a best
// score survives a crash right after the game.

export interface GameResultCells {
  tetrisHighScores: Cell<TetrisHighScore[]>;
  snakeHighScores: Cell<SnakeHighScore[]>;
  stixHighScores: Cell<StixHighScore[]>;
  pacmanHighScores: Cell<PacmanHighScore[]>;
  sokobanRecords: Cell<SokobanRecord[]>;
}

export interface ResultRecorderDeps {
  lists: GameResultCells;
  /** The selected player's name, empty when none. */
  activePlayerName: () => string;
  /** Saves all state at once; reports its own failure. */
  saveNow: () => void;
}

export type ResultRecorders = ReturnType<typeof createResultRecorders>;

const MAX_WHOLE = Number.MAX_SAFE_INTEGER;

export function createResultRecorders({ lists, activePlayerName, saveNow }: ResultRecorderDeps) {
  function byline() {
    return {
      name: activePlayerName() || DEFAULT_RESULT_NAME,
      createdAt: new Date(now()).toISOString(),
    };
  }

  function record<T>(cell: Cell<T>, next: T) {
    cell.value = next;
    saveNow();
  }

  function recordTetrisScore(score: number, lines: number): void {
    if (!Number.isFinite(score) || score <= 0) return;
    const entry: TetrisHighScore = {
      id: makeId("tetris_score"),
      ...byline(),
      score: Math.floor(score),
      lines: Number.isFinite(lines) ? Math.max(0, Math.floor(lines)) : 0,
    };
    record(lists.tetrisHighScores, addTetrisScore(lists.tetrisHighScores.value, entry));
  }

  function recordSnakeScore(score: number): void {
    if (!isWholeNumberIn(score, 1, MAX_WHOLE)) return;
    const entry: SnakeHighScore = { id: makeId("snake_score"), ...byline(), score };
    record(lists.snakeHighScores, addSnakeScore(lists.snakeHighScores.value, entry));
  }

  function recordStixScore(score: number, level: number): void {
    if (!isWholeNumberIn(score, 1, MAX_WHOLE) || !isWholeNumberIn(level, 1, MAX_WHOLE)) return;
    const entry: StixHighScore = { id: makeId("stix_score"), ...byline(), score, level };
    record(lists.stixHighScores, addStixScore(lists.stixHighScores.value, entry));
  }

  function recordPacmanScore(score: number, level: number): void {
    if (!isWholeNumberIn(score, 1, MAX_WHOLE) || !isWholeNumberIn(level, 1, MAX_WHOLE)) return;
    const entry: PacmanHighScore = { id: makeId("pacman_score"), ...byline(), score, level };
    record(lists.pacmanHighScores, addPacmanScore(lists.pacmanHighScores.value, entry));
  }

  function recordSokobanResult(level: number, moves: number, pushes: number): void {
    if (!Number.isSafeInteger(level)) return;
    if (!isWholeNumberIn(moves, 1, MAX_WHOLE) || !isWholeNumberIn(pushes, 1, MAX_WHOLE)) return;
    const kept = lists.sokobanRecords.value.find((stored) => stored.level === level);
    if (kept && !beatsSokobanRecord({ moves, pushes }, kept)) return;
    const entry: SokobanRecord = {
      levelSet: SOKOBAN_LEVEL_SET,
      level,
      moves,
      pushes,
      ...byline(),
    };
    record(
      lists.sokobanRecords,
      addSokobanRecord(lists.sokobanRecords.value, entry, SOKOBAN_LEVEL_COUNT),
    );
  }

  return {
    recordTetrisScore,
    recordSnakeScore,
    recordStixScore,
    recordPacmanScore,
    recordSokobanResult,
  };
}
