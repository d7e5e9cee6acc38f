import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createTetrisSession } from "./tetris-session";

function session() {
  const onRecordScore = vi.fn();
  const play = vi.fn();
  let seed = 7;
  const random = () => {
    seed = (seed * 16807) % 2147483647;
    return seed / 2147483647;
  };
  return { onRecordScore, play, tetris: createTetrisSession({ random, play, onRecordScore }) };
}

describe("a falling-block session", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("lets pieces fall every 720 ms at level 1 and never records a game lost with 0 points", () => {
    const { tetris, onRecordScore, play } = session();
    tetris.actions.newGame();
    const row = tetris.game.value.piece.row;
    vi.advanceTimersByTime(719);
    expect(tetris.game.value.piece.row).toBe(row);
    vi.advanceTimersByTime(1);
    expect(tetris.game.value.piece.row).toBe(row + 1);
    vi.advanceTimersByTime(720 * 400);
    expect([tetris.game.value.phase, tetris.game.value.score]).toEqual(["lost", 0]);
    expect(onRecordScore).not.toHaveBeenCalled();
    expect(play).toHaveBeenLastCalledWith("lose");
    expect(vi.getTimerCount()).toBe(0);
  });

  it("records a game that ends with points exactly once, with its score and lines", () => {
    const { tetris, onRecordScore } = session();
    tetris.actions.newGame();
    while (tetris.game.value.phase === "playing") tetris.actions.hardDrop();
    const { score, lines } = tetris.game.value;
    expect(score).toBeGreaterThan(0);
    tetris.actions.hardDrop();
    tetris.actions.pause();
    tetris.dispose();
    expect(onRecordScore.mock.calls).toEqual([[score, lines]]);
  });

  it("records nothing when left while playing or paused, and stops its timer", () => {
    const { tetris, onRecordScore } = session();
    tetris.actions.newGame();
    tetris.actions.hardDrop();
    tetris.actions.pause();
    expect(vi.getTimerCount()).toBe(0);
    tetris.actions.pause();
    expect(vi.getTimerCount()).toBe(1);
    tetris.dispose();
    expect(vi.getTimerCount()).toBe(0);
    expect(onRecordScore).not.toHaveBeenCalled();
  });

  it("gives each new piece a full interval before its first fall", () => {
    const { tetris } = session();
    tetris.actions.newGame();
    vi.advanceTimersByTime(500);
    tetris.actions.hardDrop();
    vi.advanceTimersByTime(719);
    expect(tetris.game.value.piece.row).toBe(0);
    vi.advanceTimersByTime(1);
    expect(tetris.game.value.piece.row).toBe(1);
  });
});
