// Arrows and WASD, the steering keys of every key-driven game.

export type GameDirection = "up" | "down" | "left" | "right";

const DIRECTION_KEYS: Record<string, GameDirection> = {
  ArrowUp: "up",
  w: "up",
  W: "up",
  ArrowDown: "down",
  s: "down",
  S: "down",
  ArrowLeft: "left",
  a: "left",
  A: "left",
  ArrowRight: "right",
  d: "right",
  D: "right",
};

export function arrowDirection(key: string): GameDirection | null {
  return Object.hasOwn(DIRECTION_KEYS, key) ? (DIRECTION_KEYS[key] ?? null) : null;
}

export const REVERSE_DIRECTION: Record<GameDirection, GameDirection> = {
  up: "down",
  down: "up",
  left: "right",
  right: "left",
};
