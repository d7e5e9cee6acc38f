import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createSnakeSession } from "./snake-session";

/**
 * Draws that put the food on the cell right ahead of a snake heading right on row 8: the 135th
 * free cell, while the free cells shrink by one per food (the first draw is the opening board's).
 */
function foodAhead() {
  const free = [253, 253, 252, 251, 250, 249, 248, 247, 246];
  let draw = 0;
  return () => 134.5 / (free[draw++] ?? 246);
}

function session(random = foodAhead()) {
  const onRecordScore = vi.fn();
  const play = vi.fn();
  return { onRecordScore, play, snake: createSnakeSession({ random, play, onRecordScore }) };
}

describe("a snake session", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("steps every 260 ms, then 12 ms faster after each food", () => {
    const { snake, play } = session();
    snake.primary();
    vi.advanceTimersByTime(260);
    expect(snake.game.value.score).toBe(10);
    expect(play).toHaveBeenLastCalledWith("merge");
    vi.advanceTimersByTime(247);
    expect(snake.game.value.snake[0]).toBe(137);
    vi.advanceTimersByTime(1);
    expect(snake.game.value.snake[0]).toBe(138);
  });

  it("records a game left while paused with its score, once", () => {
    const { snake, onRecordScore } = session();
    snake.primary();
    vi.advanceTimersByTime(260 + 248 + 236 + 224);
    expect(snake.game.value.score).toBe(40);
    snake.primary();
    expect(snake.phase.value).toBe("paused");
    snake.dispose();
    snake.dispose();
    expect(onRecordScore.mock.calls).toEqual([[40]]);
  });

  it("records an ended game once and not again when left; a game of 0 points never", () => {
    const { snake, onRecordScore, play } = session();
    snake.primary();
    vi.advanceTimersByTime(10_000);
    expect([snake.phase.value, snake.game.value.score]).toEqual(["lost", 70]);
    expect(play).toHaveBeenLastCalledWith("lose");
    snake.dispose();
    expect(onRecordScore.mock.calls).toEqual([[70]]);

    const empty = session(() => 0);
    empty.snake.primary();
    vi.advanceTimersByTime(10_000);
    empty.snake.dispose();
    expect(empty.snake.phase.value).toBe("lost");
    expect(empty.onRecordScore).not.toHaveBeenCalled();
  });

  it("takes only the first turn between two steps", () => {
    const { snake } = session(() => 0);
    snake.primary();
    snake.turn("up");
    snake.turn("down");
    vi.advanceTimersByTime(260);
    expect(snake.game.value.snake[0]).toBe(120);
    expect(snake.game.value.direction).toBe("up");
  });
});
