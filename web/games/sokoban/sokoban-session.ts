import { signal } from "@preact/signals";
import { arrowDirection, type GameDirection } from "../arrow-keys";
import { isGameKeyEvent } from "../frame/game-key-filter";
import type { PlayGameSound } from "../frame/game-sound";
import {
  changeLevel,
  moveAttempt,
  restartAttempt,
  startAttempt,
  undoAttempt,
  type SokobanChange,
} from "./sokoban-attempt";

// The box-pushing game as the panel runs it: the current attempt, moved by keys and buttons;
// every solution goes to the recorder at once.

export interface SokobanSessionDeps {
  play: PlayGameSound;
  onRecord: (level: number, moves: number, pushes: number) => void;
}

export type SokobanSession = ReturnType<typeof createSokobanSession>;

const UNDO_KEYS = new Set(["z", "Z", "Backspace"]);

export function createSokobanSession(deps: SokobanSessionDeps) {
  const attempt = signal(startAttempt(0));

  function apply(change: SokobanChange) {
    attempt.value = change.attempt;
    if (change.solvedResult) {
      const { level, moves, pushes } = change.solvedResult;
      deps.onRecord(level, moves, pushes);
    }
    if (change.sound) deps.play(change.sound);
  }

  const move = (direction: GameDirection) => {
    apply(moveAttempt(attempt.peek(), direction));
  };
  const undo = () => {
    apply(undoAttempt(attempt.peek()));
  };

  /** On the window in the capture phase, behind the games' key filter. */
  function handleKey(event: KeyboardEvent) {
    if (!isGameKeyEvent(event)) return;
    const direction = arrowDirection(event.key);
    if (!direction && !UNDO_KEYS.has(event.key)) return;
    event.preventDefault();
    event.stopPropagation();
    if (direction) move(direction);
    else undo();
  }

  return {
    attempt,
    move,
    undo,
    handleKey,
    restart: () => {
      apply(restartAttempt(attempt.peek()));
    },
    previous: () => {
      apply(changeLevel(attempt.peek(), -1));
    },
    next: () => {
      apply(changeLevel(attempt.peek(), 1));
    },
  };
}
