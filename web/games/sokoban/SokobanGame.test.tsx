import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { GAME_INPUTS, keyTargets, press } from "../kit/key-fixture";
import type { SokobanRecord } from "../result-records";
import { SokobanGame } from "./SokobanGame";

const record: SokobanRecord = {
  levelSet: "3.5.6",
  level: 1,
  moves: 25,
  pushes: 11,
  name: "Ada",
  createdAt: "2026-01-01T00:00:00.000Z",
};

function pills(host: Element) {
  return Array.from(host.querySelectorAll(".game-pill"), (pill) => pill.textContent);
}

describe("SokobanGame", () => {
  const host = document.createElement("div");
  document.body.append(host);
  const { chatInput, settingsField } = keyTargets();
  afterEach(() => {
    void act(() => {
      render(null, host);
    });
  });

  it("steps and undoes by keys from the chat input, but leaves other fields alone", () => {
    const onRecord = vi.fn();
    void act(() => {
      render(<SokobanGame {...GAME_INPUTS} records={[record]} onRecord={onRecord} />, host);
    });
    expect(document.activeElement).toBe(host.querySelector(".waiting-game-shell"));
    expect(pills(host)).toEqual(["Level 1 / 10", "Moves 0", "Pushes 0", "Best 25 / 11"]);
    const outside = vi.fn();
    window.addEventListener("keydown", outside);
    expect(press(settingsField, "ArrowUp").defaultPrevented).toBe(false);
    expect(press(chatInput, "ArrowUp").defaultPrevented).toBe(true);
    expect(pills(host)[1]).toBe("Moves 1");
    expect(press(chatInput, "Backspace").defaultPrevented).toBe(true);
    expect(pills(host)[1]).toBe("Moves 0");
    expect(press(chatInput, "w", { ctrlKey: true }).defaultPrevented).toBe(false);
    expect(outside).toHaveBeenCalledTimes(2);
    window.removeEventListener("keydown", outside);
  });

  it("takes a key pressed the moment the board appears, before the page has painted it", () => {
    // No act(): nothing flushes what the page would run only after its next frame.
    render(<SokobanGame {...GAME_INPUTS} records={[]} onRecord={vi.fn()} />, host);
    expect(document.activeElement).toBe(host.querySelector(".waiting-game-shell"));
    expect(press(chatInput, "ArrowUp").defaultPrevented).toBe(true);
    expect(pills(host)[1]).toBe("Moves 1");
  });

  it("reports a solution at once and says so; the level buttons stop at the ends", () => {
    const onRecord = vi.fn();
    void act(() => {
      render(<SokobanGame {...GAME_INPUTS} records={[]} onRecord={onRecord} />, host);
    });
    const keys = { u: "ArrowUp", d: "ArrowDown", l: "ArrowLeft", r: "ArrowRight" } as const;
    for (const key of "uulllluuRRRRlllDDDldRRR".toLowerCase()) {
      press(chatInput, keys[key as keyof typeof keys]);
    }
    expect(onRecord).toHaveBeenCalledWith(1, 23, 10);
    expect(host.querySelector(".sokoban-status")?.textContent).toBe("Level solved!");
    const previous = host.querySelector<HTMLButtonElement>('[aria-label="Previous"]')!;
    const next = host.querySelector<HTMLButtonElement>('[aria-label="Next"]')!;
    expect(previous.disabled).toBe(true);
    for (let i = 0; i < 9; i++) {
      void act(() => {
        next.click();
      });
    }
    expect([pills(host)[0], next.disabled]).toEqual(["Level 10 / 10", true]);
    expect(host.querySelector(".sokoban-records")?.textContent).toBe(
      "Fewest moves by levelNo levels solved yet.",
    );
  });
});
