import { signal } from "@preact/signals";
import { arrowDirection, type GameDirection } from "../arrow-keys";
import { isGameKeyEvent } from "../frame/game-key-filter";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { createGameTimer } from "../game-timer";
import { newStixLevel, STIX_START_LIVES, STIX_TICK_MS, type StixGame } from "./stix-level";
import { stixTick, type StixEvent } from "./stix-tick";

// The area-claiming game as the panel runs it: phases, the 105 ms tick with the held direction
// and the slow flag, the picture shown after each level, and one recording per game.

export type StixPhase = "ready" | "playing" | "paused" | "reveal" | "lost" | "won";

export interface StixSessionDeps {
  random: RandomSource;
  play: PlayGameSound;
  onRecordScore: (score: number, level: number) => void;
}

export type StixSession = ReturnType<typeof createStixSession>;

const PAUSE_KEYS = new Set([" ", "p", "P"]);

export function createStixSession(deps: StixSessionDeps) {
  const game = signal<StixGame>(newStixLevel(1, 0, STIX_START_LIVES, deps.random));
  const phase = signal<StixPhase>("ready");
  const slowButton = signal(false);
  const timer = createGameTimer();
  let held: GameDirection | null = null;
  let shiftHeld = false;
  let recorded = false;

  function record() {
    const { score, level } = game.peek();
    if (score <= 0 || recorded) return;
    recorded = true;
    deps.onRecordScore(score, level);
  }

  function enter(next: StixPhase) {
    phase.value = next;
    timer.restart(next === "playing", STIX_TICK_MS, () => {
      tick(held);
    });
  }

  function react(event: StixEvent, next: StixGame) {
    if (event === "hit") {
      deps.play("lose");
      if (next.status === "lost") {
        enter("lost");
        record();
      }
    } else if (event === "shield") deps.play("switch");
    else if (event === "bonus") deps.play("match");
    else if (event === "capture") deps.play("line");
    else if (event === "level" || event === "won") {
      enter("reveal");
      deps.play("win");
      if (event === "won") record();
    } else if (event === "draw" && next.trail.length === 1) deps.play("move");
  }

  function tick(direction: GameDirection | null) {
    const result = stixTick(game.peek(), direction, slowButton.peek() || shiftHeld, deps.random);
    game.value = result.game;
    react(result.event, result.game);
  }

  function newGame() {
    game.value = newStixLevel(1, 0, STIX_START_LIVES, deps.random);
    recorded = false;
    held = null;
    enter("playing");
    deps.play("start");
  }

  /** After the picture: the victory after the last level, else the next level. */
  function continueAfterReveal() {
    const current = game.peek();
    if (current.status === "won") {
      enter("won");
      return;
    }
    game.value = newStixLevel(current.level + 1, current.score, current.lives, deps.random);
    held = null;
    enter("playing");
    deps.play("start");
  }

  function togglePause() {
    const current = phase.peek();
    if (current !== "playing" && current !== "paused") return;
    held = null;
    enter(current === "playing" ? "paused" : "playing");
    deps.play("pause");
  }

  function primary() {
    const current = phase.peek();
    if (current === "playing" || current === "paused") togglePause();
    else if (current === "reveal") continueAfterReveal();
    else newGame();
  }

  /** On the window in the capture phase, behind the games' key filter. */
  function handleKey(event: KeyboardEvent) {
    if (!isGameKeyEvent(event)) return;
    const direction = arrowDirection(event.key);
    const { key } = event;
    if (!direction && key !== "Shift" && key !== "Enter" && !PAUSE_KEYS.has(key)) return;
    event.preventDefault();
    event.stopPropagation();
    if (direction) held = direction;
    else if (key === "Shift") shiftHeld = true;
    else if (PAUSE_KEYS.has(key)) togglePause();
    else if (phase.peek() === "reveal") continueAfterReveal();
    else if (phase.peek() !== "playing" && phase.peek() !== "paused") newGame();
  }

  /** Unfiltered: a key let go anywhere ends what it held. */
  function handleKeyUp(event: KeyboardEvent) {
    if (event.key === "Shift") shiftHeld = false;
    else if (held !== null && arrowDirection(event.key) === held) held = null;
  }

  return {
    game,
    phase,
    slowButton,
    primary,
    continueAfterReveal,
    handleKey,
    handleKeyUp,
    /** A direction button held down, or let go (null). */
    hold: (direction: GameDirection | null) => {
      held = direction;
    },
    /** A click on a direction button runs one whole tick at once. */
    step: (direction: GameDirection) => {
      if (phase.peek() === "playing") tick(direction);
    },
    toggleSlow: () => {
      slowButton.value = !slowButton.peek();
    },
    /** Leaving stops the timer and counts the game with what it has reached, in any phase. */
    dispose: () => {
      timer.stop();
      record();
    },
  };
}
