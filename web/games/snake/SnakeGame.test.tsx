import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { GAME_INPUTS, keyTargets, press } from "../kit/key-fixture";
import { SnakeGame } from "./SnakeGame";

describe("SnakeGame", () => {
  const host = document.createElement("div");
  document.body.append(host);
  const { chatInput, settingsField } = keyTargets();
  afterEach(() => {
    void act(() => {
      render(null, host);
    });
    vi.useRealTimers();
  });

  it("is steered from the chat input, not from other fields, and records when left", () => {
    vi.useFakeTimers();
    const onRecordScore = vi.fn();
    void act(() => {
      render(<SnakeGame {...GAME_INPUTS} highScores={[]} onRecordScore={onRecordScore} />, host);
    });
    expect(host.querySelector(".game-board-overlay h3")?.textContent).toBe("Snake");
    expect(press(settingsField, "Enter").defaultPrevented).toBe(false);
    expect(host.querySelector(".game-board-overlay")).not.toBeNull();
    expect(press(chatInput, "Enter").defaultPrevented).toBe(true);
    expect(host.querySelector(".game-board-overlay")).toBeNull();
    expect(press(chatInput, " ").defaultPrevented).toBe(true);
    expect(host.querySelector(".game-board-overlay h3")?.textContent).toBe("Pause");
    expect(press(chatInput, "ArrowUp").defaultPrevented).toBe(true);
    void act(() => {
      render(null, host);
    });
    expect(onRecordScore).not.toHaveBeenCalled();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("lists the best scores with points", () => {
    const highScores = [{ id: "x", name: "Ada", score: 120, createdAt: "2026-01-01T00:00:00Z" }];
    void act(() => {
      render(<SnakeGame {...GAME_INPUTS} highScores={highScores} onRecordScore={vi.fn()} />, host);
    });
    expect(host.querySelector(".game-scores li")?.textContent).toBe("Ada120 pts");
    expect(host.querySelectorAll(".snake-cell.is-body, .snake-cell.is-head")).toHaveLength(3);
  });
});
