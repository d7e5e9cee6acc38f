import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { TetrisHighScore } from "../result-records";
import { TetrisGame } from "./TetrisGame";

const inputs = {
  language: "en",
  aiFinished: false,
  aiActive: false,
  activityLabel: "",
  cancelling: false,
  onMenu: vi.fn(),
  onHelp: vi.fn(),
  onClose: vi.fn(),
};

const scores: TetrisHighScore[] = [
  { id: "a", name: "Ada", score: 1200, lines: 7, createdAt: "2026-03-04T10:00:00.000Z" },
];

function press(target: EventTarget, key: string, extra: KeyboardEventInit = {}) {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...extra });
  void act(() => {
    target.dispatchEvent(event);
  });
  return event;
}

/** The leftmost column that a piece covers on the drawn board. */
function leftmostColumn(host: Element): number {
  const cells = Array.from(host.querySelectorAll(".tetris-grid .tetris-cell"));
  const columns = cells.flatMap((cell, i) => (cell.className.includes("piece-") ? [i % 10] : []));
  return Math.min(...columns);
}

describe("TetrisGame", () => {
  const host = document.createElement("div");
  document.body.append(host);
  const field = document.createElement("input");
  document.body.append(field);
  afterEach(() => {
    void act(() => {
      render(null, host);
    });
  });

  it("takes its keys from any field, whatever modifier is held", () => {
    void act(() => {
      render(<TetrisGame {...inputs} highScores={scores} onRecordScore={vi.fn()} />, host);
    });
    expect(host.querySelector(".game-board-overlay h3")?.textContent).toBe("Tetris");
    expect(press(field, " ").defaultPrevented).toBe(false);
    expect(press(field, "Enter").defaultPrevented).toBe(true);
    expect(host.querySelector(".game-board-overlay")).toBeNull();
    const column = leftmostColumn(host);
    expect(press(field, "a", { ctrlKey: true }).defaultPrevented).toBe(true);
    expect(leftmostColumn(host)).toBe(column - 1);
    expect(press(field, "p").defaultPrevented).toBe(true);
    expect(host.querySelector(".game-board-overlay h3")?.textContent).toBe("Pause");
    expect(host.querySelector(".tetris-primary")?.textContent).toBe("Resume");
  });

  it("shows the best list with lines, points and the date as tooltip", () => {
    void act(() => {
      render(<TetrisGame {...inputs} highScores={scores} onRecordScore={vi.fn()} />, host);
    });
    const entry = host.querySelector(".game-scores li");
    expect(entry?.textContent).toBe("Ada 7 L.1200 pts");
    expect(entry?.getAttribute("title")).toBe("04/03/2026");
    void act(() => {
      render(<TetrisGame {...inputs} highScores={[]} onRecordScore={vi.fn()} />, host);
    });
    expect(host.querySelector(".game-scores")?.textContent).toBe("High scoresNo entries yet.");
  });

  it("switches the rotation direction with its toggle", () => {
    void act(() => {
      render(<TetrisGame {...inputs} highScores={[]} onRecordScore={vi.fn()} />, host);
    });
    const toggle = host.querySelector<HTMLButtonElement>(".tetris-direction")!;
    expect(toggle.getAttribute("aria-label")).toBe("Rotation direction: Clockwise");
    void act(() => {
      toggle.click();
    });
    expect([toggle.textContent, toggle.getAttribute("aria-label")]).toEqual([
      "↺",
      "Rotation direction: Counter-clockwise",
    ]);
  });
});
