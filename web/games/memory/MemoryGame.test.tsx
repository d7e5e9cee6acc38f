import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../test-support/render";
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
    // Turn cards until a pair is found: each card's partner shows once it has been seen.
    const seen = new Map<string, number>();
    for (let index = 0; index < 16 && view.root.querySelector(".is-matched") === null; index += 1) {
      view.update(() => {
        cards()[index]!.click();
      });
      const symbol = cards()[index]!.textContent;
      const partner = seen.get(symbol);
      seen.set(symbol, index);
      if (partner !== undefined && view.root.querySelector(".is-matched") === null) {
        view.update(() => vi.advanceTimersByTime(650));
        view.update(() => {
          cards()[partner]!.click();
          cards()[index]!.click();
        });
      } else if (index % 2 === 1) {
        view.update(() => vi.advanceTimersByTime(650));
      }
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
