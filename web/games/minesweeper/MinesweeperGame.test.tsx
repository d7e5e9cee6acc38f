import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { MinesweeperGame } from "./MinesweeperGame";

let view: Rendered;
beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  view.unmount();
  vi.useRealTimers();
});

const noop = () => undefined;
const cell = (label: string) =>
  [...view.root.querySelectorAll<HTMLButtonElement>(".mine-cell")].find((button) =>
    button.getAttribute("aria-label")?.endsWith(label),
  )!;

describe("the Minesweeper view", () => {
  it("flags on a right click without the browser's menu, in either mode", () => {
    view = renderView(
      <MinesweeperGame
        language="de"
        aiFinished={false}
        aiActive={false}
        activityLabel=""
        cancelling={false}
        onMenu={noop}
        onHelp={noop}
        onClose={noop}
      />,
    );
    const target = cell("Zeile 1, Spalte 1");
    expect(target.getAttribute("aria-label")).toBe("Verdecktes Feld, Zeile 1, Spalte 1");
    const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    view.update(() => {
      target.dispatchEvent(menu);
    });
    expect(menu.defaultPrevented).toBe(true);
    const flagged = cell("Zeile 1, Spalte 1");
    expect([flagged.textContent, flagged.getAttribute("aria-label")]).toEqual([
      "⚑",
      "Markiertes Feld, Zeile 1, Spalte 1",
    ]);
    expect(view.root.querySelector(".game-pill strong")?.textContent).toBe("9");
    // A reveal of the middle opens it and its neighbours; the time pill still counts from 00:00.
    view.update(() => {
      cell("Zeile 5, Spalte 5").click();
    });
    expect(cell("Zeile 5, Spalte 5").classList.contains("is-revealed")).toBe(true);
    expect(view.root.textContent).toContain("00:00 Zeit");
  });
});
