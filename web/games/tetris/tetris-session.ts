import { signal } from "@preact/signals";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { createGameTimer } from "../game-timer";
import {
  fallStep,
  hardDrop,
  moveSideways,
  newTetrisGame,
  openTetris,
  rotate,
  softDrop,
  toggleDirection,
  togglePause,
  type TetrisGame,
  type TetrisStep,
} from "./tetris-game";
import { tetrisKeyAction, type TetrisAction } from "./tetris-keys";
import { fallInterval } from "./tetris-pieces";

// The running falling-block game: its state, its fall timer and its one recording per game.

export interface TetrisSessionDeps {
  random: RandomSource;
  play: PlayGameSound;
  onRecordScore: (score: number, lines: number) => void;
}

export type TetrisSession = ReturnType<typeof createTetrisSession>;

export function createTetrisSession(deps: TetrisSessionDeps) {
  const game = signal<TetrisGame>(openTetris());
  const timer = createGameTimer();
  let recorded = false;

  function restartTimer() {
    const current = game.peek();
    timer.restart(current.phase === "playing", fallInterval(current.level), () => {
      apply(fallStep(game.peek(), deps.random));
    });
  }

  function apply({ game: next, sounds }: TetrisStep) {
    const before = game.peek();
    game.value = next;
    for (const sound of sounds) deps.play(sound);
    const locked = next.piece !== before.piece && next.board !== before.board;
    if (next.phase === "lost" && before.phase !== "lost") {
      timer.stop();
      if (next.score > 0 && !recorded) {
        recorded = true;
        deps.onRecordScore(next.score, next.lines);
      }
    } else if (locked || next.phase !== before.phase) {
      restartTimer();
    }
  }

  function newGame() {
    const current = game.peek();
    if (current.phase !== "ready" && current.phase !== "lost") return;
    recorded = false;
    apply(newTetrisGame(current, deps.random));
  }

  const actions: Record<TetrisAction, () => void> = {
    newGame,
    pause: () => {
      apply(togglePause(game.peek()));
    },
    left: () => {
      apply(moveSideways(game.peek(), -1));
    },
    right: () => {
      apply(moveSideways(game.peek(), 1));
    },
    softDrop: () => {
      apply(softDrop(game.peek(), deps.random));
    },
    rotate: () => {
      apply(rotate(game.peek()));
    },
    hardDrop: () => {
      apply(hardDrop(game.peek(), deps.random));
    },
  };

  /** Window-wide and unfiltered: the game's keys act wherever the focus is. */
  function handleKey(event: KeyboardEvent) {
    const action = tetrisKeyAction(event.key, game.peek().phase);
    if (!action) return;
    event.preventDefault();
    actions[action]();
  }

  /** The text button: pause or resume a running game, else start a new one. */
  function primary() {
    const phase = game.peek().phase;
    if (phase === "playing" || phase === "paused") actions.pause();
    else newGame();
  }

  return {
    game,
    actions,
    handleKey,
    primary,
    toggleDirection: () => {
      apply(toggleDirection(game.peek()));
    },
    /** Leaving drops the running game unrecorded. */
    dispose: timer.stop,
  };
}
