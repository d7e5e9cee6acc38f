import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { GAME_INPUTS, keyTargets, press, release } from "../kit/key-fixture";
import { StixGame } from "./StixGame";

describe("StixGame", () => {
  const host = document.createElement("div");
  document.body.append(host);
  const { chatInput, settingsField } = keyTargets();
  afterEach(() => {
    void act(() => {
      render(null, host);
    });
    vi.useRealTimers();
  });

  function player() {
    const cells = Array.from(host.querySelectorAll(".stix-cell"));
    return cells.findIndex((cell) => cell.querySelector(".stix-player"));
  }

  it("is steered from the chat input, and a key let go in any field ends the hold", () => {
    vi.useFakeTimers();
    void act(() => {
      render(<StixGame {...GAME_INPUTS} highScores={[]} onRecordScore={vi.fn()} />, host);
    });
    expect(host.querySelector<HTMLElement>(".stix-board")?.style.backgroundImage).toBe(
      'url("/stix/level-01.webp")',
    );
    expect(press(settingsField, "Enter").defaultPrevented).toBe(false);
    expect(host.querySelector(".game-board-overlay")).not.toBeNull();
    expect(press(chatInput, "Enter").defaultPrevented).toBe(true);
    expect(player()).toBe(19 * 28 + 14);
    expect(press(chatInput, "ArrowLeft").defaultPrevented).toBe(true);
    void act(() => {
      vi.advanceTimersByTime(105 * 2);
    });
    expect(player()).toBe(19 * 28 + 12);
    release(settingsField, "ArrowLeft");
    void act(() => {
      vi.advanceTimersByTime(105 * 2);
    });
    expect(player()).toBe(19 * 28 + 12);
    expect(press(settingsField, "ArrowLeft").defaultPrevented).toBe(false);
  });

  it("shows the stats, the legend and the best list with levels", () => {
    const highScores = [
      { id: "s", name: "Ada", score: 4200, level: 3, createdAt: "2026-01-01T00:00:00Z" },
    ];
    void act(() => {
      render(<StixGame {...GAME_INPUTS} highScores={highScores} onRecordScore={vi.fn()} />, host);
    });
    expect(host.querySelector(".stix-stats")?.textContent).toBe(
      "Level 1/20Area 0%/75%Lives 3Score 0Border foes 1",
    );
    expect(host.querySelector(".stix-legend")?.textContent).toBe(
      "★ +500 points · ◆ Shield · ❄ Freeze",
    );
    expect(host.querySelector(".game-scores li")?.textContent).toBe("Ada · Level 34200");
  });
});
