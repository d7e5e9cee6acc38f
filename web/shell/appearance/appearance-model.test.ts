import { describe, expect, it, vi } from "vitest";
import { createAppearanceCells } from "./appearance-cells";
import { createAppearance, type AppearanceDeps } from "./appearance-model";
import { readViewport } from "./viewport";

function setUp(overrides: Partial<AppearanceDeps> = {}) {
  const cells = createAppearanceCells();
  const deps: AppearanceDeps = {
    cells,
    setWindowFullscreen: vi.fn(() => Promise.resolve()),
    isQuitting: () => false,
    hideProfilePreview: vi.fn(),
    scheduleInputResize: vi.fn(),
    ...overrides,
  };
  return { cells, deps, appearance: createAppearance(deps) };
}

describe("readViewport", () => {
  it.each([
    [
      "whole pixels",
      { innerWidth: 1535.6, innerHeight: 863.2, devicePixelRatio: 1.25 },
      [1536, 863, 1.25],
    ],
    [
      "a window not yet laid out",
      { innerWidth: 0, innerHeight: 0, devicePixelRatio: 0 },
      [1, 1, 1],
    ],
    [
      "a missing ratio",
      { innerWidth: 800, innerHeight: 600, devicePixelRatio: undefined },
      [800, 600, 1],
    ],
    [
      "a zoomed-out page",
      { innerWidth: 2400, innerHeight: 1300, devicePixelRatio: 0.8 },
      [2400, 1300, 1],
    ],
  ])("%s", (_case, source, [width, height, scale]) => {
    expect(readViewport(source)).toEqual({ width, height, scale });
  });
});

describe("density", () => {
  it("starts compact and follows the measured window", () => {
    const { cells, appearance } = setUp();
    expect(appearance.uiDensity.value).toBe("compact");
    appearance.measureViewport({ innerWidth: 2200, innerHeight: 1300, devicePixelRatio: 1 });
    expect(appearance.uiDensity.value).toBe("standard");
    appearance.measureViewport({ innerWidth: 2200, innerHeight: 1300, devicePixelRatio: 1.25 });
    expect(appearance.uiDensity.value).toBe("compact");
    appearance.setUiScale("large");
    expect(cells.uiScaleMode.value).toBe("large");
    expect(appearance.uiDensity.value).toBe("large");
  });

  it("turns an unknown interface size into automatic and adjusts the chat input", () => {
    const { cells, deps, appearance } = setUp();
    appearance.setUiScale("huge");
    expect(cells.uiScaleMode.value).toBe("auto");
    expect(deps.scheduleInputResize).toHaveBeenCalledOnce();
  });

  it("mirrors the density onto the document root while tracked, and removes it afterwards", () => {
    const { appearance } = setUp();
    const root = document.documentElement;
    Object.assign(window, { innerWidth: 2560, innerHeight: 1440, devicePixelRatio: 1 });
    const stop = appearance.trackViewport(window);
    expect(root.dataset.zantoDensity).toBe("standard");

    Object.assign(window, { innerWidth: 1280, innerHeight: 720 });
    window.dispatchEvent(new Event("resize"));
    expect(root.dataset.zantoDensity).toBe("compact");

    stop();
    expect(root.dataset.zantoDensity).toBeUndefined();
    Object.assign(window, { innerWidth: 2560, innerHeight: 1440 });
    window.dispatchEvent(new Event("resize"));
    expect(appearance.uiDensity.value).toBe("compact");
  });

  it("hides the profile preview and re-measures on a resize", () => {
    const { deps, cells, appearance } = setUp();
    Object.assign(window, { innerWidth: 1000, innerHeight: 700, devicePixelRatio: 2 });
    appearance.handleViewportResize();
    expect(deps.hideProfilePreview).toHaveBeenCalledOnce();
    expect(deps.scheduleInputResize).toHaveBeenCalledOnce();
    expect([
      cells.viewportWidth.value,
      cells.viewportHeight.value,
      cells.systemScale.value,
    ]).toEqual([1000, 700, 2]);
  });
});

describe("toggleFullscreen", () => {
  it("asks the window once when pressed twice while the first switch runs", async () => {
    let finish = () => {};
    const setWindowFullscreen = vi.fn(
      () =>
        new Promise<void>((resolve) => {
          finish = resolve;
        }),
    );
    const { cells, appearance } = setUp({ setWindowFullscreen });
    const first = appearance.toggleFullscreen();
    const second = appearance.toggleFullscreen();
    expect(cells.fullscreenSwitching.value).toBe(true);
    finish();
    await Promise.all([first, second]);
    expect(setWindowFullscreen).toHaveBeenCalledOnce();
    expect(setWindowFullscreen).toHaveBeenCalledWith(true);
    expect(cells.isFullscreen.value).toBe(true);
    expect(cells.fullscreenSwitching.value).toBe(false);
  });

  it("keeps the old mode and logs when the window refuses", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const refusal = new Error("no");
    const { cells, appearance } = setUp({ setWindowFullscreen: () => Promise.reject(refusal) });
    await appearance.toggleFullscreen();
    expect(cells.isFullscreen.value).toBe(false);
    expect(cells.fullscreenSwitching.value).toBe(false);
    expect(error).toHaveBeenCalledWith("Fullscreen toggle failed:", refusal);
    error.mockRestore();
  });

  it("does nothing while the application quits", async () => {
    const setWindowFullscreen = vi.fn(() => Promise.resolve());
    const { appearance } = setUp({ setWindowFullscreen, isQuitting: () => true });
    await appearance.toggleFullscreen();
    expect(setWindowFullscreen).not.toHaveBeenCalled();
  });
});
