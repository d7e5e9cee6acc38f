import { signal } from "@preact/signals";
import { arrowDirection, type GameDirection } from "../arrow-keys";
import { isGameKeyEvent } from "../frame/game-key-filter";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { createGameTimer } from "../game-timer";
import { newSnakeGame, queueTurn, snakeInterval, stepSnake } from "./snake-core";

// The snake game as the panel runs it: phases, the step timer, the turn queue and one recording
// per game, also when the game is left while it runs.

export type SnakePhase = "ready" | "playing" | "paused" | "lost" | "won";

export interface SnakeSessionDeps {
  random: RandomSource;
  play: PlayGameSound;
  onRecordScore: (score: number) => void;
}

export type SnakeSession = ReturnType<typeof createSnakeSession>;

export function createSnakeSession(deps: SnakeSessionDeps) {
  const game = signal(newSnakeGame(deps.random));
  const phase = signal<SnakePhase>("ready");
  const timer = createGameTimer();
  let queued: GameDirection = "right";
  let recorded = false;

  function record() {
    const { score } = game.peek();
    if (score <= 0 || recorded) return;
    recorded = true;
    deps.onRecordScore(score);
  }

  function restartTimer() {
    timer.restart(phase.peek() === "playing", snakeInterval(game.peek().score), tick);
  }

  function tick() {
    const step = stepSnake(game.peek(), queued, deps.random);
    game.value = step.game;
    queued = step.game.direction;
    if (step.ended) {
      phase.value = step.game.won ? "won" : "lost";
      timer.stop();
      record();
      deps.play(step.game.won ? "win" : "lose");
    } else if (step.ate) {
      deps.play("merge");
      restartTimer();
    }
  }

  function newGame() {
    if (phase.peek() === "playing" || phase.peek() === "paused") return;
    game.value = newSnakeGame(deps.random);
    queued = "right";
    phase.value = "playing";
    recorded = false;
    restartTimer();
    deps.play("start");
  }

  function togglePause() {
    const current = phase.peek();
    if (current !== "playing" && current !== "paused") return;
    phase.value = current === "playing" ? "paused" : "playing";
    restartTimer();
    deps.play("pause");
  }

  function turn(direction: GameDirection) {
    if (phase.peek() !== "playing") return;
    queued = queueTurn(game.peek().direction, queued, direction);
  }

  /** On the window in the capture phase, behind the games' key filter. */
  function handleKey(event: KeyboardEvent) {
    if (!isGameKeyEvent(event)) return;
    const direction = arrowDirection(event.key);
    const pause = event.key === " " || event.key === "p" || event.key === "P";
    if (!direction && !pause && event.key !== "Enter") return;
    event.preventDefault();
    event.stopPropagation();
    if (direction) turn(direction);
    else if (pause) togglePause();
    else newGame();
  }

  return {
    game,
    phase,
    turn,
    handleKey,
    /** The overlay's and the fourth button's action: resume or pause a game, else a new one. */
    primary: () => {
      const current = phase.peek();
      if (current === "playing" || current === "paused") togglePause();
      else newGame();
    },
    /** Leaving stops the timer and counts a running or paused game with what it has reached. */
    dispose: () => {
      timer.stop();
      if (phase.peek() === "playing" || phase.peek() === "paused") record();
    },
  };
}
