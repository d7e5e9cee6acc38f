import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newMazeLevel } from "./maze-game";
import { mazeTile } from "./maze-layout";
import { createMazeSession } from "./maze-session";

function setUp() {
  const onRecordScore = vi.fn();
  const play = vi.fn();
  const maze = createMazeSession({ random: () => 0, play, onRecordScore });
  const key = (k: string) => {
    const event = new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true });
    document.body.dispatchEvent(event);
    maze.handleKey(event);
    return event;
  };
  return { maze, onRecordScore, play, key };
}

/** One dot left, right beside the player heading for it. */
function lastDot(level: number, score: number) {
  return {
    ...newMazeLevel(level, score, 3),
    pellets: 1,
    player: mazeTile(3, 17),
    direction: "left" as const,
  };
}

describe("a maze session", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("ticks every 205 ms on level 1 and takes a turn at the first tile where it fits", () => {
    const { maze, key, play } = setUp();
    key("Enter");
    key("ArrowLeft");
    vi.advanceTimersByTime(205);
    expect(maze.game.value.player).toBe(mazeTile(8, 17));
    expect(play).toHaveBeenLastCalledWith("move");
    key("ArrowUp");
    vi.advanceTimersByTime(205 * 4);
    expect(maze.game.value.player).toBe(mazeTile(5, 16));
  });

  it("clears a level, goes on with Enter keeping score and lives, and records when left there", () => {
    const { maze, key, onRecordScore } = setUp();
    key("Enter");
    maze.game.value = lastDot(2, 990);
    vi.advanceTimersByTime(205);
    expect(maze.phase.value).toBe("level");
    expect(vi.getTimerCount()).toBe(0);
    maze.dispose();
    expect(onRecordScore.mock.calls).toEqual([[1000, 2]]);
    key("Enter");
    expect([maze.game.value.level, maze.game.value.score, maze.phase.value]).toEqual([
      3,
      1000,
      "playing",
    ]);
    expect(vi.getTimerCount()).toBe(1);
  });

  it("records a paused game with its level; nothing with 0 points", () => {
    const { maze, key, onRecordScore } = setUp();
    key("Enter");
    maze.game.value = { ...newMazeLevel(4, 340, 2) };
    key("p");
    expect(maze.phase.value).toBe("paused");
    maze.dispose();
    expect(onRecordScore).toHaveBeenCalledWith(340, 4);
    const idle = setUp();
    idle.key("Enter");
    idle.maze.dispose();
    expect(idle.onRecordScore).not.toHaveBeenCalled();
  });
});
