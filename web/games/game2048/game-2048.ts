// The running 2048 game: board, score and status, moved by keys or the direction buttons.
import { signal } from "@preact/signals";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import {
  move2048,
  newBoard2048,
  status2048,
  type Board2048,
  type Direction2048,
  type Status2048,
} from "./board-2048";

export interface Play2048 {
  readonly board: Board2048;
  readonly score: number;
  readonly status: Status2048;
}

const KEY_DIRECTIONS: Readonly<Record<string, Direction2048>> = {
  ArrowLeft: "left",
  a: "left",
  A: "left",
  ArrowRight: "right",
  d: "right",
  D: "right",
  ArrowUp: "up",
  w: "up",
  W: "up",
  ArrowDown: "down",
  s: "down",
  S: "down",
};

/** The direction a key moves the tiles, or null for a key the game leaves alone. */
export function directionOfKey(key: string): Direction2048 | null {
  return Object.hasOwn(KEY_DIRECTIONS, key) ? (KEY_DIRECTIONS[key] ?? null) : null;
}

export type Game2048 = ReturnType<typeof createGame2048>;

export function createGame2048(deps: { random: RandomSource; play: PlayGameSound }) {
  const fresh = (): Play2048 => ({ board: newBoard2048(deps.random), score: 0, status: "playing" });
  const play = signal(fresh());

  function move(direction: Direction2048) {
    const current = play.peek();
    if (current.status !== "playing") return;
    const result = move2048(current.board, direction, deps.random);
    if (!result.moved) return;
    const status = status2048(result.board);
    play.value = { board: result.board, score: current.score + result.gain, status };
    if (status === "won") deps.play("win");
    else if (status === "lost") deps.play("lose");
    else deps.play(result.gain > 0 ? "merge" : "slide");
  }

  /**
   * The window-wide key handler: arrows and WASD move from any field, and their default action
   * (scrolling, typing the letter) is always prevented, also once the game is over.
   */
  function handleKey(event: KeyboardEvent) {
    const direction = directionOfKey(event.key);
    if (!direction) return;
    event.preventDefault();
    move(direction);
  }

  return {
    play,
    move,
    handleKey,
    newGame: () => {
      play.value = fresh();
      deps.play("start");
    },
  };
}
