import { REVERSE_DIRECTION, type GameDirection } from "../arrow-keys";

// The snake on its closed 16 × 16 board, as plain values.

export const SNAKE_SIZE = 16;
export const SNAKE_CELLS = SNAKE_SIZE * SNAKE_SIZE;
export const SNAKE_FOOD_POINTS = 10;

export interface SnakeGame {
  /** Cell indices, head first. */
  snake: readonly number[];
  direction: GameDirection;
  /** −1 when no free cell is left. */
  food: number;
  score: number;
  over: boolean;
  won: boolean;
}

const VECTORS: Record<GameDirection, readonly [number, number]> = {
  up: [-1, 0],
  down: [1, 0],
  left: [0, -1],
  right: [0, 1],
};

/** A random free cell in index order, or −1 when every cell is taken. */
export function placeFood(occupied: readonly number[], random: () => number): number {
  const taken = new Set(occupied);
  const free: number[] = [];
  for (let cell = 0; cell < SNAKE_CELLS; cell++) if (!taken.has(cell)) free.push(cell);
  if (free.length === 0) return -1;
  return free[Math.min(free.length - 1, Math.floor(random() * free.length))] ?? -1;
}

export function newSnakeGame(random: () => number): SnakeGame {
  const snake = [136, 135, 134];
  return {
    snake,
    direction: "right",
    food: placeFood(snake, random),
    score: 0,
    over: false,
    won: false,
  };
}

export function stepSnake(
  game: SnakeGame,
  requested: GameDirection,
  random: () => number,
): { game: SnakeGame; ate: boolean; ended: boolean } {
  if (game.over || game.won) return { game, ate: false, ended: true };
  const direction = requested === REVERSE_DIRECTION[game.direction] ? game.direction : requested;
  const head = game.snake[0] ?? 0;
  const [dr, dc] = VECTORS[direction];
  const row = Math.floor(head / SNAKE_SIZE) + dr;
  const column = (head % SNAKE_SIZE) + dc;
  if (row < 0 || row >= SNAKE_SIZE || column < 0 || column >= SNAKE_SIZE) {
    return { game: { ...game, direction, over: true }, ate: false, ended: true };
  }
  const next = row * SNAKE_SIZE + column;
  const ate = next === game.food;
  // The tail leaves its cell in the same step unless the snake grows.
  const body = ate ? game.snake : game.snake.slice(0, -1);
  if (body.includes(next)) {
    return { game: { ...game, direction, over: true }, ate: false, ended: true };
  }
  const snake = [next, ...body];
  if (!ate) return { game: { ...game, snake, direction }, ate, ended: false };
  const food = placeFood(snake, random);
  const won = food < 0;
  return {
    game: { ...game, snake, direction, food, score: game.score + SNAKE_FOOD_POINTS, won },
    ate,
    ended: won,
  };
}

export function snakeInterval(score: number): number {
  return Math.max(90, 260 - (score / SNAKE_FOOD_POINTS) * 12);
}

/**
 * The direction the next step takes after a turn request: the first request since the last step
 * wins, and a reverse turn is never taken.
 */
export function queueTurn(
  current: GameDirection,
  queued: GameDirection,
  requested: GameDirection,
): GameDirection {
  if (requested === REVERSE_DIRECTION[current] || queued !== current) return queued;
  return requested;
}
