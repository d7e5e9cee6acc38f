import type { TetrisPhase } from "./tetris-game";

// The falling-block game listens on the whole window without the games' key filter: while it is
// shown, its keys belong to it wherever the focus is and whatever modifier is held.

export type TetrisAction =
  "newGame" | "pause" | "left" | "right" | "softDrop" | "rotate" | "hardDrop";

const PLAYING_KEYS: Record<string, TetrisAction> = {
  ArrowLeft: "left",
  a: "left",
  A: "left",
  ArrowRight: "right",
  d: "right",
  D: "right",
  ArrowDown: "softDrop",
  s: "softDrop",
  S: "softDrop",
  ArrowUp: "rotate",
  w: "rotate",
  W: "rotate",
  " ": "hardDrop",
};

/** The action of a key in a phase, or null when the key does nothing there. */
export function tetrisKeyAction(key: string, phase: TetrisPhase): TetrisAction | null {
  if (key === "p" || key === "P") return "pause";
  if (key === "Enter") return phase === "ready" || phase === "lost" ? "newGame" : null;
  return phase === "playing" ? (PLAYING_KEYS[key] ?? null) : null;
}
