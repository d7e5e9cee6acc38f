import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { MemoryGame } from "./MemoryGame";

let view: Rendered;
beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  view.unmount();
  vi.useRealTimers();
});

const noop = () => undefined;
const cards = () => [...view.root.querySelectorAll<HTMLButtonElement>(".memory-card")];
const labels = () => cards().map((card) => card.getAttribute("aria-label"));

describe("the memory view", () => {
  it("shows a found pair as matched, then leaves two empty slots in its place", () => {
    view = renderView(
      <MemoryGame
        language="en"
        aiFinished={false}
        aiActive={false}
        activityLabel=""
        cancelling={false}
        onMenu={noop}
        onHelp={noop}
        onClose={noop}
      />,
    );
    expect(new Set(labels())).toEqual(new Set(["Hidden card"]));
    expect(cards()[0]!.textContent).toBe("ZANTO");
    // Turn the first card with every other until its partner shows.
    const turn = (index: number) => {
      view.update(() => {
        cards()[index]!.click();
      });
    };
    turn(0);
    const symbol = cards()[0]!.textContent;
    for (let index = 1; index < 16; index += 1) {
      turn(index);
      if (cards()[index]!.textContent === symbol) break;
      view.update(() => vi.advanceTimersByTime(650));
      turn(0);
    }
    const matched = [...view.root.querySelectorAll<HTMLButtonElement>(".is-matched")];
    expect(matched).toHaveLength(2);
    expect(matched[0]!.getAttribute("aria-label")).toMatch(/^Matched pair: /);
    expect(matched[0]!.disabled).toBe(true);
    view.update(() => vi.advanceTimersByTime(500));
    const slots = view.root.querySelectorAll(".memory-slot");
    expect(slots).toHaveLength(2);
    expect(slots[0]!.getAttribute("aria-hidden")).toBe("true");
    expect(view.root.textContent).toContain("1 / 8 Pairs");
  });
});
