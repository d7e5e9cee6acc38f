// Every timer and deadline of the page goes through here, so tests can drive time with fake
// timers instead of waiting for it.

export type Cancel = () => void;

export function now(): number {
  return Date.now();
}

/** Runs `task` once after `ms`; the returned function cancels it if it has not run yet. */
export function after(ms: number, task: () => void): Cancel {
  const handle = setTimeout(task, ms);
  return () => {
    clearTimeout(handle);
  };
}

/** Runs `task` every `ms` until cancelled. */
export function every(ms: number, task: () => void): Cancel {
  const handle = setInterval(task, ms);
  return () => {
    clearInterval(handle);
  };
}

/** Resolves after `ms`, or rejects with the signal's reason as soon as it is aborted. */
export function sleep(ms: number, signal?: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    if (signal?.aborted) {
      reject(signal.reason as Error);
      return;
    }
    const onAbort = () => {
      cancel();
      reject(signal?.reason as Error);
    };
    const cancel = after(ms, () => {
      signal?.removeEventListener("abort", onAbort);
      resolve();
    });
    signal?.addEventListener("abort", onAbort, { once: true });
  });
}

/** Runs `step` in the page's idle periods, as often as each allows, until it answers false. */
export function runInIdleTime(step: () => boolean): void {
  const work = (deadline: IdleDeadline) => {
    while (deadline.timeRemaining() > 1) if (!step()) return;
    requestIdleCallback(work);
  };
  requestIdleCallback(work);
}
