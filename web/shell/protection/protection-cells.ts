import { signal } from "@preact/signals";
import type { DataProtectionDialogMode, WindowsUnlockMode } from "./dialog-modes";

// The data-protection dialog's cells and the protection status as the page knows it.

export interface WindowsUnlockStatus {
  supported: boolean;
  helloAvailable: boolean;
  detail: string;
}

export type ProtectionCells = ReturnType<typeof createProtectionCells>;

export function createProtectionCells() {
  return {
    protectionDialogMode: signal<DataProtectionDialogMode | null>(null),
    /** Belongs to the start-up gate: cannot be dismissed and arms no inactivity timer. */
    protectionDialogBlocking: signal(false),
    protectionBusy: signal(false),
    protectionError: signal(""),
    /** The password, the current password, or the recovery key in `recover`. */
    protectionPassword: signal(""),
    protectionNewPassword: signal(""),
    protectionConfirmPassword: signal(""),
    showProtectionPasswords: signal(false),
    /** The only place the page keeps a recovery key; never stored. */
    shownRecoveryKey: signal(""),
    recoveryKeySaved: signal(false),
    recoveryDisplayMessage: signal(""),
    windowsUnlockTarget: signal<WindowsUnlockMode>("off"),
    /** Counts the requests to focus the first field once the dialog has drawn. */
    focusRequests: signal(0),

    isDataProtected: signal(false),
    protectionAlgorithm: signal(""),
    hasPrivateData: signal(false),
    requiresMigration: signal(false),
    windowsUnlockMode: signal<WindowsUnlockMode>("off"),
    windowsUnlockStatus: signal<WindowsUnlockStatus>({
      supported: false,
      helloAvailable: false,
      detail: "",
    }),
  };
}

/** Sets the fields back; the key shown, the checkbox and the display message go too. */
export function resetProtectionFields(cells: ProtectionCells): void {
  cells.protectionBusy.value = false;
  cells.protectionError.value = "";
  cells.protectionPassword.value = "";
  cells.protectionNewPassword.value = "";
  cells.protectionConfirmPassword.value = "";
  cells.shownRecoveryKey.value = "";
  cells.recoveryKeySaved.value = false;
  cells.recoveryDisplayMessage.value = "";
  cells.showProtectionPasswords.value = false;
}

export function isBlockingDialogOpen(cells: ProtectionCells): boolean {
  return cells.protectionDialogMode.peek() !== null && cells.protectionDialogBlocking.peek();
}
