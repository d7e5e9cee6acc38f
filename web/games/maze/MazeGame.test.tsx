import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { GAME_INPUTS, keyTargets, press } from "../kit/key-fixture";
import { MazeGame } from "./MazeGame";

describe("MazeGame", () => {
  const host = document.createElement("div");
  document.body.append(host);
  const { chatInput, settingsField } = keyTargets();
  afterEach(() => {
    void act(() => {
      render(null, host);
    });
    vi.useRealTimers();
  });

  it("takes its keys from the chat input and leaves other fields alone", () => {
    vi.useFakeTimers();
    void act(() => {
      render(<MazeGame {...GAME_INPUTS} highScores={[]} onRecordScore={vi.fn()} />, host);
    });
    const board = host.querySelector(".maze-board");
    expect(board?.getAttribute("aria-label")).toBe("Labyrinth: Score 0, Lives 3, Dots left 110");
    expect(press(settingsField, "Enter").defaultPrevented).toBe(false);
    expect(host.querySelector(".game-board-overlay h3")?.textContent).toBe("Labyrinth");
    expect(press(chatInput, "Enter").defaultPrevented).toBe(true);
    expect(press(chatInput, "ArrowLeft").defaultPrevented).toBe(true);
    void act(() => {
      vi.advanceTimersByTime(205);
    });
    expect(host.querySelector(".maze-stats")?.textContent).toBe(
      "Score 10Level 1Lives 3Dots left 109",
    );
    expect(press(chatInput, "p").defaultPrevented).toBe(true);
    expect(host.querySelector(".game-board-overlay h3")?.textContent).toBe("Pause");
  });

  it("draws 110 pellets, two ghosts and the best list with levels", () => {
    const highScores = [
      { id: "m", name: "Ada", score: 5200, level: 2, createdAt: "2026-01-01T00:00:00Z" },
    ];
    void act(() => {
      render(<MazeGame {...GAME_INPUTS} highScores={highScores} onRecordScore={vi.fn()} />, host);
    });
    expect(host.querySelectorAll(".maze-tile.is-dot, .maze-tile.is-power")).toHaveLength(110);
    expect(host.querySelectorAll(".maze-ghost")).toHaveLength(2);
    expect(host.querySelector(".game-scores li")?.textContent).toBe("Ada · Level 25200");
  });
});
