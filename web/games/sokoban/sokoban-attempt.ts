import { SOKOBAN_LEVELS, type SokobanLevel } from "./sokoban-levels";
import {
  isSolved,
  startPosition,
  stepSokoban,
  type SokobanDirection,
  type SokobanPosition,
} from "./sokoban-step";

// The attempt at one level: its position, the undo history and whether it is solved. Every
// action returns the next attempt, the sound it makes and, on solving, the result to record.

export type SokobanSound = "start" | "move" | "drop" | "win" | "card";

export interface SokobanAttempt {
  levelIndex: number;
  position: SokobanPosition;
  history: readonly SokobanPosition[];
  solved: boolean;
}

export interface SokobanResult {
  level: number;
  moves: number;
  pushes: number;
}

export interface SokobanChange {
  attempt: SokobanAttempt;
  sound: SokobanSound | null;
  solvedResult: SokobanResult | null;
}

export function levelOf(attempt: Pick<SokobanAttempt, "levelIndex">): SokobanLevel {
  return SOKOBAN_LEVELS[attempt.levelIndex] ?? (SOKOBAN_LEVELS[0] as SokobanLevel);
}

export function startAttempt(levelIndex: number): SokobanAttempt {
  const attempt = { levelIndex, history: [], solved: false };
  return { ...attempt, position: startPosition(levelOf(attempt)) };
}

function quiet(attempt: SokobanAttempt): SokobanChange {
  return { attempt, sound: null, solvedResult: null };
}

export function moveAttempt(attempt: SokobanAttempt, direction: SokobanDirection): SokobanChange {
  if (attempt.solved) return quiet(attempt);
  const level = levelOf(attempt);
  const step = stepSokoban(level, attempt.position, direction);
  if (!step.moved) return quiet(attempt);
  const solved = isSolved(level, step.position);
  const next: SokobanAttempt = {
    ...attempt,
    position: step.position,
    history: [...attempt.history, attempt.position],
    solved,
  };
  if (solved) {
    const { moves, pushes } = step.position;
    return { attempt: next, sound: "win", solvedResult: { level: level.id, moves, pushes } };
  }
  return { attempt: next, sound: step.pushed ? "drop" : "move", solvedResult: null };
}

export function undoAttempt(attempt: SokobanAttempt): SokobanChange {
  const previous = attempt.history[attempt.history.length - 1];
  if (!previous) return quiet(attempt);
  return {
    attempt: {
      ...attempt,
      position: previous,
      history: attempt.history.slice(0, -1),
      solved: false,
    },
    sound: "card",
    solvedResult: null,
  };
}

export function restartAttempt(attempt: SokobanAttempt): SokobanChange {
  return { attempt: startAttempt(attempt.levelIndex), sound: "start", solvedResult: null };
}

/** One level down or up; outside the ten levels nothing happens. */
export function changeLevel(attempt: SokobanAttempt, step: 1 | -1): SokobanChange {
  const index = attempt.levelIndex + step;
  if (index < 0 || index >= SOKOBAN_LEVELS.length) return quiet(attempt);
  return { attempt: startAttempt(index), sound: "start", solvedResult: null };
}
