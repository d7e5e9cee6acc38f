import { afterEach, expect, it, vi } from "vitest";
import type { AppWindow } from "./host";
import { revealWindow } from "./reveal-window";

afterEach(() => {
  vi.restoreAllMocks();
});

function recordingWindow(calls: string[]): AppWindow {
  const record = (name: string) => () => {
    calls.push(name);
    return Promise.resolve();
  };
  return {
    onCloseRequested: () => Promise.resolve(() => undefined),
    destroy: record("destroy"),
    show: record("show"),
    setFocus: record("setFocus"),
    setTheme: record("setTheme"),
    setFullscreen: record("setFullscreen"),
  };
}

it("shows a window that starts hidden, though a hidden page gets no animation frame", async () => {
  vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
  const frame = vi.spyOn(window, "requestAnimationFrame").mockImplementation(() => 0);
  const calls: string[] = [];
  await revealWindow(recordingWindow(calls), false);
  expect(calls).toEqual(["setTheme", "show", "setFocus"]);
  expect(frame).not.toHaveBeenCalled();
});
