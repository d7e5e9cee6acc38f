import { signal, type ReadonlySignal } from "@preact/signals";

// The page's busy view: a modal layer over the window that says what long work is going on, from
// the moment it starts until it ends, so that nothing can be clicked meanwhile.

export interface BusyWork {
  readonly title: string;
  /** What is being done, as a user would say it. */
  readonly text: string;
}

export interface BusyOverlay {
  /** The work on screen, or null. */
  readonly shown: ReadonlySignal<BusyWork | null>;
  /**
   * Shows `work` over the window while `run` runs and takes it away when `run` ends, either way.
   * `run` starts once the view has been drawn, so work that holds the page's thread for a while
   * still has it on screen. Work begun meanwhile shows until it ends, then the earlier again.
   */
  readonly whileBusy: <T>(work: BusyWork, run: () => Promise<T>) => Promise<T>;
}

/**
 * Resolves after the next frame has been drawn: a change made before it is on screen then. A
 * hidden page draws no frames and shows nothing, so there it resolves at once.
 */
function afterNextFrame(): Promise<void> {
  if (document.visibilityState === "hidden") return Promise.resolve();
  return new Promise((resolve) => {
    requestAnimationFrame(() => {
      setTimeout(resolve, 0);
    });
  });
}

export function createBusyOverlay(): BusyOverlay {
  const shown = signal<BusyWork | null>(null);
  const running: BusyWork[] = [];
  return {
    shown,
    async whileBusy(work, run) {
      running.push(work);
      shown.value = work;
      try {
        await afterNextFrame();
        return await run();
      } finally {
        running.splice(running.lastIndexOf(work), 1);
        shown.value = running.at(-1) ?? null;
      }
    },
  };
}
