import { signal } from "@preact/signals";
import { options, render } from "preact";
import { useEffect } from "preact/hooks";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { runEffectsWhileHidden } from "./hidden-page-effects";

// A page that draws no frames, as a hidden window's page does not.
const frames: FrameRequestCallback[] = [];

function setVisibility(state: DocumentVisibilityState): void {
  Object.defineProperty(document, "visibilityState", { value: state, configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}

function Probe({ onEffect }: { onEffect: () => void }) {
  useEffect(onEffect, [onEffect]);
  return null;
}

describe("effects of a hidden page", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) =>
      frames.push(callback),
    );
    setVisibility("hidden");
    runEffectsWhileHidden();
  });

  afterEach(() => {
    // Back to Preact's own scheduling.
    delete options.requestAnimationFrame;
    frames.length = 0;
    vi.unstubAllGlobals();
    vi.useRealTimers();
    setVisibility("visible");
  });

  it.each([
    ["hidden", true],
    ["visible", false],
  ] as const)("in a %s page run before any frame: %s", (visibility, runsWithoutFrame) => {
    setVisibility(visibility);
    const effect = vi.fn();
    const root = document.createElement("div");
    render(<Probe onEffect={effect} />, root);
    // Sooner than Preact's own fallback timer, which a hidden page's engine delays.
    vi.advanceTimersByTime(1);
    expect(effect).toHaveBeenCalledTimes(runsWithoutFrame ? 1 : 0);

    for (const frame of frames.splice(0)) frame(0);
    vi.advanceTimersByTime(0);
    expect(effect).toHaveBeenCalledTimes(1);
    render(null, root);
  });

  it("shows a signal's new text within the task that changed it once the page is shown", async () => {
    setVisibility("visible");
    const count = signal(1);
    const root = document.createElement("div");
    render(<p>{count}</p>, root);
    count.value = 2;
    // The signal's own timing: after the task's microtasks, with no frame and no timer.
    await Promise.resolve();
    await Promise.resolve();
    await Promise.resolve();
    expect(root.textContent).toBe("2");
    expect(frames).toEqual([]);
    render(null, root);
  });
});
