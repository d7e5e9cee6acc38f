import type { ReadonlySignal, Signal } from "@preact/signals";
import { invoke } from "../bridge";
import { after, type Cancel } from "../clock";
import type { AppDialogs } from "../dialogs";
import { pick, pickEnglish } from "../languages";
import { DATA_PROTECTION_STRINGS } from "./data-protection-strings";
import { PROTECTION_TEXTS } from "./protection-texts";

// The lock of the running application, by hand or after a period without input. Locking saves
// everything first, then forgets the key on the native side and reloads the page, whose start-up
// then finds the store locked.

export type LockReason = "manual" | "automatic";

export interface AutoLockDeps {
  readonly lang: ReadonlySignal<string>;
  readonly minutes: Signal<number>;
  readonly normalizeMinutes: (value: unknown) => number;
  /** The start-up load has finished without a fatal error. */
  readonly stateLoaded: ReadonlySignal<boolean>;
  readonly isDataProtected: ReadonlySignal<boolean>;
  readonly isBlockingDialogOpen: () => boolean;
  /** A generation, an AI task, a picture or the theater's automatic run is under way. */
  readonly isAiWorkRunning: () => boolean;
  readonly showMessage: AppDialogs["showMessage"];
  readonly cancelPendingSave: () => void;
  /** Writes all state now; fails when the write fails. */
  readonly saveAllState: () => Promise<void>;
  readonly reportSaveFailure: (error: unknown) => Promise<void>;
  readonly reloadPage: () => void;
}

export type AutoLock = ReturnType<typeof createAutoLock>;

export function createAutoLock(deps: AutoLockDeps) {
  let cancelTimer: Cancel | null = null;
  let isLocking = false;

  function clearAutoLockTimer(): void {
    cancelTimer?.();
    cancelTimer = null;
  }

  function restartAutoLockTimer(): void {
    clearAutoLockTimer();
    const minutes = deps.minutes.peek();
    if (
      !deps.stateLoaded.peek() ||
      !deps.isDataProtected.peek() ||
      minutes <= 0 ||
      isLocking ||
      deps.isBlockingDialogOpen()
    ) {
      return;
    }
    cancelTimer = after(minutes * 60_000, () => {
      cancelTimer = null;
      void lockApp("automatic");
    });
  }

  async function lockApp(reason: LockReason): Promise<void> {
    if (!deps.isDataProtected.peek() || isLocking) return;
    if (deps.isAiWorkRunning()) {
      if (reason === "manual") {
        void deps.showMessage(pickEnglish(PROTECTION_TEXTS, deps.lang.peek()).lockRefused, {
          title: pick(DATA_PROTECTION_STRINGS, deps.lang.peek()).sectionTitle,
          kind: "info",
        });
      }
      restartAutoLockTimer();
      return;
    }
    isLocking = true;
    clearAutoLockTimer();
    deps.cancelPendingSave();
    try {
      await deps.saveAllState();
      await invoke("lock_data_protection");
    } catch (error) {
      isLocking = false;
      restartAutoLockTimer();
      await deps.reportSaveFailure(error);
      return;
    }
    deps.reloadPage();
  }

  function changeAutoLockMinutes(value: unknown): void {
    deps.minutes.value = deps.normalizeMinutes(value);
    restartAutoLockTimer();
  }

  return {
    lockApp,
    restartAutoLockTimer,
    clearAutoLockTimer,
    /** For the window's keydown, pointerdown and touchstart, heard in the capture phase. */
    noteUserActivity: restartAutoLockTimer,
    changeAutoLockMinutes,
    isLocking: () => isLocking,
  };
}
