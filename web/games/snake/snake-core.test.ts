import { describe, expect, it } from "vitest";
import type { GameDirection } from "../arrow-keys";
import {
  newSnakeGame,
  placeFood,
  queueTurn,
  SNAKE_CELLS,
  snakeInterval,
  stepSnake,
  type SnakeGame,
} from "./snake-core";

const first = () => 0;

function game(snake: number[], direction: GameDirection, food = 0, score = 0): SnakeGame {
  return { snake, direction, food, score, over: false, won: false };
}

describe("food", () => {
  it.each([
    [[], 0, 0],
    [[], 0.999999, 255],
    [[0, 1, 2], 0, 3],
    [Array.from({ length: 255 }, (_, i) => i + 1), 0.7, 0],
    [Array.from({ length: SNAKE_CELLS }, (_, i) => i), 0.5, -1],
    [[], 1, 255],
  ])("with %j taken and random %d lands on %i", (occupied, r, cell) => {
    expect(placeFood(occupied, () => r)).toBe(cell);
  });

  it("starts with a three-cell snake on row 8 heading right and food on a free cell", () => {
    const start = newSnakeGame(first);
    expect(start).toEqual({
      snake: [136, 135, 134],
      direction: "right",
      food: 0,
      score: 0,
      over: false,
      won: false,
    });
  });
});

describe("a step", () => {
  it.each([
    [
      "keeps going right on a reverse request",
      game([136, 135, 134], "right"),
      "left",
      [137, 136, 135],
      "right",
    ],
    ["turns up", game([136, 135, 134], "right"), "up", [120, 136, 135], "up"],
    [
      "follows its tail into the cell it leaves",
      game([17, 18, 2, 1], "left"),
      "up",
      [1, 17, 18, 2],
      "up",
    ],
  ] as const)("%s", (_name, start, requested, snake, direction) => {
    const { game: after, ended } = stepSnake(start, requested, first);
    expect([after.snake, after.direction, ended]).toEqual([snake, direction, false]);
  });

  it.each([
    ["into its body", game([17, 18, 2, 1, 0], "left"), "up"],
    ["into the tail cell when eating keeps it", game([17, 18, 2, 1], "left", 1), "up"],
    ["through the top wall", game([5, 21], "up"), "up"],
    ["through the left wall", game([16, 17], "left"), "left"],
    ["through the right wall", game([31, 30], "right"), "right"],
    ["through the bottom wall", game([250, 234], "down"), "down"],
  ] as const)("ends the game %s", (_name, start, requested) => {
    const { game: after, ended, ate } = stepSnake(start, requested, first);
    expect([after.over, ended, ate, after.snake]).toEqual([true, true, false, start.snake]);
  });

  it("grows and scores on food, and a finished game stays as it is", () => {
    const { game: after, ate } = stepSnake(game([136, 135, 134], "right", 137), "right", first);
    expect([ate, after.score, after.snake, after.food]).toEqual([
      true,
      10,
      [137, 136, 135, 134],
      0,
    ]);
    const over = { ...after, over: true };
    expect(stepSnake(over, "up", first).game).toBe(over);
  });

  it("wins with 2,530 when the food fills the last free cell", () => {
    // A snake of 255 cells snaking through every cell but 255, its head at 254 next to the food.
    const path: number[] = [];
    for (let row = 0; row < 16; row++) {
      for (let i = 0; i < 16; i++) path.push(row * 16 + (row % 2 === 0 ? i : 15 - i));
    }
    const body = path.slice(0, 255).reverse(); // head = path[254] = 241, food = path[255] = 240
    const start = game(body, "left", path[255] ?? -1, 2520);
    const { game: after, ended } = stepSnake(start, "left", first);
    expect([after.won, after.over, after.score, after.food, ended]).toEqual([
      true,
      false,
      2530,
      -1,
      true,
    ]);
  });
});

describe("pace and turns", () => {
  it.each([
    [0, 260],
    [10, 248],
    [140, 92],
    [150, 90],
    [2530, 90],
  ])("steps every %i points at %i ms", (score, ms) => {
    expect(snakeInterval(score)).toBe(ms);
  });

  it("takes only the first turn between two steps", () => {
    let queued: GameDirection = "right";
    for (const requested of ["left", "up", "down"] as const)
      queued = queueTurn("right", queued, requested);
    expect(queued).toBe("up");
  });
});
