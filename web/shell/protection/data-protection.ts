import { computed } from "@preact/signals";
import type { AppDialogs, EscapeOrder } from "../dialogs";
import { pick, pickEnglish } from "../languages";
import { createAutoLock, type AutoLockDeps } from "./auto-lock";
import { DATA_PROTECTION_STRINGS } from "./data-protection-strings";
import { downloadText } from "./download-text";
import { createProtectionCells, isBlockingDialogOpen } from "./protection-cells";
import { createProtectionDialog } from "./protection-dialog";
import { PROTECTION_TEXTS } from "./protection-texts";
import { createStartupGate, type StartupGateDeps } from "./startup-gate";

// Data protection on the page: the dialog with its fourteen modes, the start-up gate, the lock
// and its inactivity timer, put together over one set of cells.

export interface DataProtectionDeps
  extends
    StartupGateDeps,
    Omit<AutoLockDeps, "isDataProtected" | "isBlockingDialogOpen" | "showMessage"> {
  readonly showMessage: AppDialogs["showMessage"];
  readonly destroyWindow: () => void;
}

export type DataProtection = ReturnType<typeof createDataProtection>;

const ACTIVITY_EVENTS = ["pointerdown", "touchstart"] as const;

export function createDataProtection(deps: DataProtectionDeps) {
  const cells = createProtectionCells();
  const autoLock = createAutoLock({
    ...deps,
    isDataProtected: cells.isDataProtected,
    isBlockingDialogOpen: () => isBlockingDialogOpen(cells),
  });
  const dialog = createProtectionDialog(cells, {
    lang: deps.lang,
    showMessage: deps.showMessage,
    destroyWindow: deps.destroyWindow,
    autoLock,
    downloadText,
    formatNow: () => new Date().toLocaleString(),
  });
  const gate = createStartupGate(cells, dialog, deps);

  /** Escape while the dialog is open goes to its cancel and no further. */
  function registerEscape(order: EscapeOrder): () => void {
    return order.register("dataProtection", {
      isOpen: () => cells.protectionDialogMode.peek() !== null,
      onEscape: dialog.cancelProtectionDialog,
    });
  }

  /**
   * Pointer and touch input restart the inactivity timer, heard in the capture phase so input
   * inside dialogs and fields counts too; keys come through the window's key handler.
   */
  function listenForActivity(target: Window): () => void {
    for (const name of ACTIVITY_EVENTS) {
      target.addEventListener(name, autoLock.noteUserActivity, true);
    }
    return () => {
      for (const name of ACTIVITY_EVENTS) {
        target.removeEventListener(name, autoLock.noteUserActivity, true);
      }
    };
  }

  return {
    cells,
    dialog,
    autoLockMinutes: deps.minutes,
    autoLock,
    strings: computed(() => pick(DATA_PROTECTION_STRINGS, deps.lang.value)),
    texts: computed(() => pickEnglish(PROTECTION_TEXTS, deps.lang.value)),
    checkDataProtectionAtStartup: gate.checkDataProtectionAtStartup,
    showFatalScreen: gate.showFatalScreen,
    loadWindowsUnlockStatus: gate.loadWindowsUnlockStatus,
    isBlockingScreenOpen: () => isBlockingDialogOpen(cells),
    askFilePassword: dialog.askFilePassword,
    registerEscape,
    listenForActivity,
  };
}
