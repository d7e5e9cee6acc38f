import { afterEach, describe, expect, it } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { Game2048 } from "./Game2048";

let view: Rendered;
afterEach(() => {
  view.unmount();
  document.body.innerHTML = "";
});

const noop = () => undefined;
const inputs = {
  language: "de",
  aiFinished: false,
  aiActive: false,
  activityLabel: "",
  cancelling: false,
  onMenu: noop,
  onHelp: noop,
  onClose: noop,
};

const tiles = () =>
  [...view.root.querySelectorAll(".tile-2048")].map((tile) => Number(tile.textContent || 0));

/** Presses a key on the target; answers whether its default action was kept. */
function press(target: Element, key: string): boolean {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true });
  view.update(() => {
    target.dispatchEvent(event);
  });
  return !event.defaultPrevented;
}

describe("the 2048 view", () => {
  it("takes W and the arrows from any field of the window and keeps the letter out", () => {
    const field = document.createElement("input");
    document.body.append(field);
    view = renderView(<Game2048 {...inputs} />);
    expect(tiles().filter(Boolean)).toHaveLength(2);
    const before = tiles();
    for (const key of ["w", "ArrowLeft", "S", "d"]) {
      expect(press(field, key)).toBe(false);
    }
    expect(tiles()).not.toEqual(before);
    expect(press(field, "x")).toBe(true);
  });

  it("stops listening once it is gone", () => {
    view = renderView(<Game2048 {...inputs} />);
    view.unmount();
    view = renderView(<div />);
    expect(press(document.body, "ArrowUp")).toBe(true);
  });

  it("labels the pad and the tiles", () => {
    view = renderView(<Game2048 {...inputs} language="en" />);
    const pad = [...view.root.querySelectorAll(".pad-2048 button")].map((button) => [
      button.textContent,
      button.getAttribute("aria-label"),
    ]);
    expect(pad).toEqual([
      ["↑", "Up"],
      ["←", "Left"],
      ["↓", "Down"],
      ["→", "Right"],
    ]);
    const labels = [...view.root.querySelectorAll(".tile-2048")].map((tile) =>
      tile.getAttribute("aria-label"),
    );
    expect(labels.filter((label) => label === "")).toHaveLength(14);
  });
});
