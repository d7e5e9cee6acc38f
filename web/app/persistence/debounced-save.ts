import { effect } from "@preact/signals";
import { after, type Cancel } from "../../shell/clock";
import type { AppStateSnapshot } from "../state";

// Every change of a persisted cell, a resume field or a workspace flag leads to one save of
// all state, 1,000 ms after the last change of a burst, with the state of that last change.

export const SAVE_DEBOUNCE_MS = 1_000;

export interface DebouncedSaveDeps {
  /** Whether saving is allowed now; the cells it reads are watched. */
  canSave: () => boolean;
  /** Reads the cells that count as a change without being part of the snapshot. */
  watchFlags: () => unknown;
  /** The snapshot of this moment; every cell it reads is watched. */
  collect: () => AppStateSnapshot;
  save: (snapshot: AppStateSnapshot) => void;
}

export interface DebouncedSave {
  /** Drops the pending save, for an immediate save or the quit. */
  cancelPending: () => void;
  dispose: () => void;
}

export function createDebouncedSave(deps: DebouncedSaveDeps): DebouncedSave {
  let cancelTimer: Cancel | null = null;

  function cancelPending() {
    cancelTimer?.();
    cancelTimer = null;
  }

  const stopWatching = effect(() => {
    deps.watchFlags();
    if (!deps.canSave()) return;
    const snapshot = deps.collect();
    cancelPending();
    cancelTimer = after(SAVE_DEBOUNCE_MS, () => {
      cancelTimer = null;
      deps.save(snapshot);
    });
  });

  return {
    cancelPending,
    dispose() {
      stopWatching();
      cancelPending();
    },
  };
}
