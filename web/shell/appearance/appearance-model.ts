import { batch, computed, effect } from "@preact/signals";
import { parseUiScale } from "./appearance-settings";
import type { AppearanceCells } from "./appearance-cells";
import { resolveUiDensity } from "./density";
import { readViewport, type ViewportSource } from "./viewport";

// Theme, interface size and full screen. The cells belong to the state model; this adds the
// derived density, the viewport measurement and the switches the settings and keys call.

export interface AppearanceDeps {
  readonly cells: AppearanceCells;
  /** Asks the window for full screen on or off; rejects when the window refuses. */
  readonly setWindowFullscreen: (fullscreen: boolean) => Promise<unknown>;
  /** The quit sequence runs: the window is about to close and must not change mode. */
  readonly isQuitting: () => boolean;
  /** A moving window would leave the profile preview floating at a stale spot. */
  readonly hideProfilePreview: () => void;
  /** The chat input's height depends on the root font size and the window's width. */
  readonly scheduleInputResize: () => void;
}

export type Appearance = ReturnType<typeof createAppearance>;

/** The page's window; none where the page runs without one (a worker, a test runner). */
function pageWindow(): ViewportSource | undefined {
  return typeof window === "undefined" ? undefined : window;
}

export function createAppearance(deps: AppearanceDeps) {
  const { cells } = deps;

  const uiDensity = computed(() =>
    resolveUiDensity(
      cells.uiScaleMode.value,
      cells.viewportWidth.value,
      cells.viewportHeight.value,
      cells.systemScale.value,
    ),
  );

  function measureViewport(source: ViewportSource | undefined = pageWindow()): void {
    if (!source) return;
    const { width, height, scale } = readViewport(source);
    batch(() => {
      cells.viewportWidth.value = width;
      cells.viewportHeight.value = height;
      cells.systemScale.value = scale;
    });
  }

  function handleViewportResize(): void {
    deps.hideProfilePreview();
    measureViewport();
    deps.scheduleInputResize();
  }

  function setUiScale(value: unknown): void {
    cells.uiScaleMode.value = parseUiScale(value);
    // The adjustment itself waits for the next frame, by which time the new root size is drawn.
    deps.scheduleInputResize();
  }

  function toggleLightMode(): void {
    cells.isLightMode.value = !cells.isLightMode.peek();
  }

  async function toggleFullscreen(): Promise<void> {
    if (cells.fullscreenSwitching.peek() || deps.isQuitting()) return;
    cells.fullscreenSwitching.value = true;
    const target = !cells.isFullscreen.peek();
    try {
      await deps.setWindowFullscreen(target);
      cells.isFullscreen.value = target;
    } catch (error) {
      console.error("Fullscreen toggle failed:", error);
    } finally {
      cells.fullscreenSwitching.value = false;
    }
  }

  /**
   * Follows the window's size and mirrors the density onto the document root, whose font size
   * every rem of the page follows. The start-up listens to the visual viewport, which reports a
   * move to a monitor with other scaling. Returns the teardown.
   */
  function trackViewport(win: Window): () => void {
    measureViewport(win);
    const root = win.document.documentElement;
    const stopDensity = effect(() => {
      root.dataset.zantoDensity = uiDensity.value;
    });
    win.addEventListener("resize", handleViewportResize);
    return () => {
      win.removeEventListener("resize", handleViewportResize);
      stopDensity();
      delete root.dataset.zantoDensity;
    };
  }

  return {
    uiDensity,
    measureViewport,
    handleViewportResize,
    setUiScale,
    toggleLightMode,
    toggleFullscreen,
    trackViewport,
  };
}
