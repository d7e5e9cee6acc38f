import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, expect, it, vi } from "vitest";
import { protectionFixture } from "./protection-fixture";
import { ProtectionDialog } from "./ProtectionDialog";

// The frames the page draws, one callback list each, run when the test says a frame is drawn,
// and the page's paint timeline, told of the first paint when the test says it is presented.
const frames: FrameRequestCallback[][] = [[]];
const paintObservers = new Set<(entries: PerformanceObserverEntryList) => void>();
let firstPaintPresented = false;

class FakePaintObserver {
  constructor(private readonly callback: (entries: PerformanceObserverEntryList) => void) {}
  observe(): void {
    paintObservers.add(this.callback);
    if (firstPaintPresented) deliverFirstPaint(this.callback);
  }
  disconnect(): void {
    paintObservers.delete(this.callback);
  }
}

function deliverFirstPaint(callback: (entries: PerformanceObserverEntryList) => void): void {
  const entries = {
    getEntriesByName: (name: string) => (name === "first-paint" ? [{ name }] : []),
  } as unknown as PerformanceObserverEntryList;
  void act(() => {
    callback(entries);
  });
}

function presentFirstPaint(): void {
  firstPaintPresented = true;
  for (const callback of [...paintObservers]) deliverFirstPaint(callback);
}

afterEach(() => {
  vi.unstubAllGlobals();
  frames.splice(0, frames.length, []);
  paintObservers.clear();
  firstPaintPresented = false;
});

function drawFrame(): void {
  const callbacks = frames[frames.length - 1] ?? [];
  frames.push([]);
  void act(() => {
    for (const callback of callbacks) callback(0);
  });
}

it.each([
  {
    // The window's start: frames run before the first one is on the screen.
    when: "the window's first paint is still to come",
    framesBeforePaint: 3,
    paintedBeforeMount: false,
  },
  { when: "the window has painted before", framesBeforePaint: 0, paintedBeforeMount: true },
])(
  "draws the offer without the backdrop blur until a frame after the first paint when $when",
  ({ framesBeforePaint, paintedBeforeMount }) => {
    vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) =>
      frames[frames.length - 1]?.push(callback),
    );
    vi.stubGlobal("cancelAnimationFrame", () => undefined);
    vi.stubGlobal("PerformanceObserver", FakePaintObserver);
    if (paintedBeforeMount) presentFirstPaint();
    const { protection } = protectionFixture();
    protection.dialog.openProtectionDialog("offer", true);
    const root = document.createElement("div");
    void act(() => {
      render(<ProtectionDialog protection={protection} />, root);
    });
    const blurred = () =>
      root.querySelector(".security-dialog-overlay")?.classList.contains("blurred");
    for (let frame = 0; frame < framesBeforePaint; frame++) {
      drawFrame();
      expect(blurred()).toBe(false);
    }
    if (!paintedBeforeMount) presentFirstPaint();
    expect(blurred()).toBe(false);
    drawFrame();
    expect(blurred()).toBe(true);
    void act(() => {
      render(null, root);
    });
  },
);
