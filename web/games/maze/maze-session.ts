import { signal } from "@preact/signals";
import { arrowDirection, type GameDirection } from "../arrow-keys";
import { isGameKeyEvent } from "../frame/game-key-filter";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { createGameTimer } from "../game-timer";
import { mazeInterval, mazeTick, newMazeLevel, pendingRequest, type MazeEvent } from "./maze-game";

// The maze game as the panel runs it: phases, the tick timer, the pending turn and one recording
// per game, also when the game is left.

export type MazePhase = "ready" | "playing" | "paused" | "level" | "lost";

export interface MazeSessionDeps {
  random: RandomSource;
  play: PlayGameSound;
  onRecordScore: (score: number, level: number) => void;
}

export type MazeSession = ReturnType<typeof createMazeSession>;

const PAUSE_KEYS = new Set([" ", "p", "P"]);

const EVENT_SOUNDS = {
  ghost: "match",
  fruit: "match",
  power: "switch",
  pellet: "move",
  hit: "lose",
  level: "win",
} as const satisfies Record<MazeEvent, string>;

export function createMazeSession(deps: MazeSessionDeps) {
  const game = signal(newMazeLevel());
  const phase = signal<MazePhase>("ready");
  const timer = createGameTimer();
  let requested: GameDirection | null = null;
  let recorded = false;

  function record() {
    const { score, level } = game.peek();
    if (score <= 0 || recorded) return;
    recorded = true;
    deps.onRecordScore(score, level);
  }

  function enter(next: MazePhase) {
    phase.value = next;
    timer.restart(next === "playing", mazeInterval(game.peek().level), tick);
  }

  function tick() {
    const { game: next, event } = mazeTick(game.peek(), requested, deps.random);
    game.value = next;
    requested = pendingRequest(requested, next, event);
    if (event === "level") enter("level");
    else if (event === "hit" && next.status === "lost") {
      enter("lost");
      record();
    }
    if (event) deps.play(EVENT_SOUNDS[event]);
  }

  function start(level: number, score: number, lives: number) {
    game.value = newMazeLevel(level, score, lives);
    requested = null;
    enter("playing");
    deps.play("start");
  }

  function togglePause() {
    const current = phase.peek();
    if (current !== "playing" && current !== "paused") return;
    enter(current === "playing" ? "paused" : "playing");
    deps.play("pause");
  }

  /** Enter, the overlay's button and the fifth button: whatever the phase goes on with. */
  function primary() {
    const current = phase.peek();
    if (current === "playing" || current === "paused") {
      togglePause();
    } else if (current === "level") {
      const { level, score, lives } = game.peek();
      start(level + 1, score, lives);
    } else {
      recorded = false;
      start(1, 0, 3);
    }
  }

  function request(direction: GameDirection) {
    if (phase.peek() === "playing") requested = direction;
  }

  /** On the window in the capture phase, behind the games' key filter. */
  function handleKey(event: KeyboardEvent) {
    if (!isGameKeyEvent(event)) return;
    const direction = arrowDirection(event.key);
    const pause = PAUSE_KEYS.has(event.key);
    if (!direction && !pause && event.key !== "Enter") return;
    event.preventDefault();
    event.stopPropagation();
    if (direction) request(direction);
    else if (pause) togglePause();
    else if (phase.peek() !== "playing" && phase.peek() !== "paused") primary();
  }

  return {
    game,
    phase,
    primary,
    request,
    handleKey,
    /** Leaving stops the timer and counts the game with what it has reached, in any phase. */
    dispose: () => {
      timer.stop();
      record();
    },
  };
}
