import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, expect, it, vi } from "vitest";
import { protectionFixture } from "./protection-fixture";
import { ProtectionDialog } from "./ProtectionDialog";

// The frames the page draws, one callback list each, run when the test says a frame is drawn.
const frames: FrameRequestCallback[][] = [[]];

afterEach(() => {
  vi.unstubAllGlobals();
  frames.splice(0, frames.length, []);
});

function drawFrame(): void {
  const callbacks = frames[frames.length - 1] ?? [];
  frames.push([]);
  void act(() => {
    for (const callback of callbacks) callback(0);
  });
}

it("draws the offer's first frame without the backdrop blur and blurs from the next", () => {
  vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) =>
    frames[frames.length - 1]?.push(callback),
  );
  vi.stubGlobal("cancelAnimationFrame", () => undefined);
  const { protection } = protectionFixture();
  protection.dialog.openProtectionDialog("offer", true);
  const root = document.createElement("div");
  void act(() => {
    render(<ProtectionDialog protection={protection} />, root);
  });
  const overlay = () => root.querySelector(".security-dialog-overlay");
  expect(overlay()?.classList.contains("blurred")).toBe(false);
  drawFrame();
  expect(overlay()?.classList.contains("blurred")).toBe(false);
  drawFrame();
  expect(overlay()?.classList.contains("blurred")).toBe(true);
  void act(() => {
    render(null, root);
  });
});
