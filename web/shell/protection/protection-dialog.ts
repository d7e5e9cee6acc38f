import type { ReadonlySignal } from "@preact/signals";
import { invoke } from "../bridge";
import type { AppDialogs } from "../dialogs";
import { pick, pickEnglish } from "../languages";
import { DATA_PROTECTION_STRINGS } from "./data-protection-strings";
import {
  FILE_PASSWORD_MODES,
  MODES_WITHOUT_FIELDS,
  submitProblem,
  type DataProtectionDialogMode,
  type FilePasswordMode,
  type WindowsUnlockMode,
} from "./dialog-modes";
import { resetProtectionFields, type ProtectionCells } from "./protection-cells";
import { PROTECTION_TEXTS } from "./protection-texts";
import {
  RECOVERY_KEY_FILE_NAME,
  RECOVERY_KEY_FILE_TYPE,
  recoveryKeyFileText,
} from "./recovery-key-file";

// The data-protection dialog's actions: opening its modes, the submit of each mode with its
// command, the recovery-key display and the buttons. The native side does every cryptographic
// step; its error texts are shown as they come.

interface RecoveryKeyResult {
  recoveryKey: string | null;
}

/** What the dialog needs of the inactivity lock. */
export interface AutoLockControl {
  restartAutoLockTimer: () => void;
  clearAutoLockTimer: () => void;
}

export interface ProtectionDialogDeps {
  readonly lang: ReadonlySignal<string>;
  readonly showMessage: AppDialogs["showMessage"];
  /** Ends the application by destroying its window. */
  readonly destroyWindow: () => void;
  readonly autoLock: AutoLockControl;
  readonly downloadText: (fileName: string, type: string, text: string) => void;
  /** The current local date and time as the web view's locale writes it. */
  readonly formatNow: () => string;
}

export type ProtectionDialog = ReturnType<typeof createProtectionDialog>;

export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function createProtectionDialog(cells: ProtectionCells, deps: ProtectionDialogDeps) {
  let gateResolver: (() => void) | null = null;
  let filePasswordResolver: ((password: string | null) => void) | null = null;
  const strings = () => pick(DATA_PROTECTION_STRINGS, deps.lang.peek());
  const texts = () => pickEnglish(PROTECTION_TEXTS, deps.lang.peek());

  function openProtectionDialog(mode: DataProtectionDialogMode, blocking = false): void {
    resetProtectionFields(cells);
    cells.protectionDialogMode.value = mode;
    cells.protectionDialogBlocking.value = blocking;
    if (!MODES_WITHOUT_FIELDS.includes(mode)) cells.focusRequests.value++;
  }

  function closeDialog(): void {
    cells.protectionDialogMode.value = null;
    cells.protectionDialogBlocking.value = false;
    resetProtectionFields(cells);
  }

  function openGateDialog(mode: DataProtectionDialogMode): Promise<void> {
    openProtectionDialog(mode, true);
    return new Promise((resolve) => {
      gateResolver = resolve;
    });
  }

  function closeGateDialog(): void {
    const resolve = gateResolver;
    gateResolver = null;
    closeDialog();
    resolve?.();
  }

  /** One request waits at a time: a second one while the dialog asks answers null at once. */
  function askFilePassword(mode: FilePasswordMode): Promise<string | null> {
    if (filePasswordResolver || cells.protectionDialogMode.peek() !== null) {
      return Promise.resolve(null);
    }
    openProtectionDialog(mode);
    return new Promise((resolve) => {
      filePasswordResolver = resolve;
    });
  }

  function showRecoveryKey(key: string, blocking: boolean, message: string): void {
    openProtectionDialog("recovery-display", blocking);
    cells.shownRecoveryKey.value = key;
    cells.recoveryDisplayMessage.value = message;
  }

  function closeWithMessage(message: string): void {
    closeDialog();
    if (message !== "") {
      void deps.showMessage(message, { title: strings().sectionTitle, kind: "info" });
    }
  }

  /** The common tail of a success that shows no key. */
  function finish(blocking: boolean, message: string): void {
    if (blocking) closeGateDialog();
    else closeWithMessage(message);
  }

  /** Shows the reply's key if it carries one; answers whether it did. */
  function showKeyOf(result: RecoveryKeyResult, blocking: boolean, message: string): boolean {
    if (!result.recoveryKey) return false;
    showRecoveryKey(result.recoveryKey, blocking, message);
    return true;
  }

  async function runCommand(mode: DataProtectionDialogMode, blocking: boolean): Promise<void> {
    const password = cells.protectionPassword.peek();
    const newPassword = cells.protectionNewPassword.peek();
    const all = strings();
    const own = texts();
    switch (mode) {
      case "unlock": {
        const result = await invoke<RecoveryKeyResult>("unlock_data_protection", { password });
        cells.isDataProtected.value = true;
        cells.requiresMigration.value = false;
        if (!showKeyOf(result, blocking, own.formatUpdated)) finish(blocking, "");
        return;
      }
      case "setup": {
        const result = await invoke<RecoveryKeyResult>("configure_data_protection", { password });
        cells.isDataProtected.value = true;
        cells.requiresMigration.value = false;
        cells.protectionAlgorithm.value = "AES-256-GCM + PBKDF2-HMAC-SHA-256";
        try {
          await invoke("save_state", { key: "setting_security_offer_seen", value: "true" });
        } catch (error) {
          console.error("Could not store security offer marker:", error);
        }
        if (!showKeyOf(result, blocking, all.enabledSuccess)) finish(blocking, all.enabledSuccess);
        return;
      }
      case "recover": {
        const result = await invoke<RecoveryKeyResult>("recover_data_protection", {
          recoveryKey: password.trim(),
          newPassword,
        });
        cells.isDataProtected.value = true;
        cells.windowsUnlockMode.value = "off";
        if (!showKeyOf(result, true, own.passwordRecovered)) finish(blocking, "");
        return;
      }
      case "recovery-regenerate": {
        const result = await invoke<RecoveryKeyResult>("regenerate_recovery_key", { password });
        if (!showKeyOf(result, false, own.newKeyActive)) finish(blocking, "");
        return;
      }
      case "change": {
        const result = await invoke<RecoveryKeyResult>("change_data_protection_password", {
          currentPassword: password,
          newPassword,
        });
        if (!showKeyOf(result, blocking, all.changedSuccess)) finish(blocking, all.changedSuccess);
        return;
      }
      case "disable":
        await invoke("disable_data_protection", { password });
        cells.isDataProtected.value = false;
        cells.protectionAlgorithm.value = "";
        cells.windowsUnlockMode.value = "off";
        deps.autoLock.clearAutoLockTimer();
        finish(blocking, all.disabledSuccess);
        return;
      case "windows": {
        const target = cells.windowsUnlockTarget.peek();
        await invoke("configure_windows_unlock", { mode: target, password });
        cells.windowsUnlockMode.value = target;
        finish(blocking, own.windowsDone[target]);
        return;
      }
      default:
        return;
    }
  }

  async function submitDataProtectionDialog(): Promise<void> {
    const mode = cells.protectionDialogMode.peek();
    if (mode === null || cells.protectionBusy.peek() || MODES_WITHOUT_FIELDS.includes(mode)) {
      return;
    }
    cells.protectionError.value = "";
    const problem = submitProblem(mode, {
      password: cells.protectionPassword.peek(),
      newPassword: cells.protectionNewPassword.peek(),
      confirmPassword: cells.protectionConfirmPassword.peek(),
    });
    if (problem) {
      cells.protectionError.value = strings()[problem];
      return;
    }
    if (FILE_PASSWORD_MODES.includes(mode)) {
      const resolve = filePasswordResolver;
      filePasswordResolver = null;
      const password = cells.protectionPassword.peek();
      closeDialog();
      resolve?.(password);
      return;
    }
    const blocking = cells.protectionDialogBlocking.peek();
    cells.protectionBusy.value = true;
    try {
      await runCommand(mode, blocking);
    } catch (error) {
      cells.protectionError.value = errorText(error);
      cells.protectionBusy.value = false;
      cells.focusRequests.value++;
    }
  }

  function cancelProtectionDialog(): void {
    const mode = cells.protectionDialogMode.peek();
    const blocking = cells.protectionDialogBlocking.peek();
    if (mode === null || cells.protectionBusy.peek()) return;
    if (mode === "unlock" || mode === "recovery-display" || mode === "fatal") return;
    if (mode === "offer" && blocking) return;
    if (blocking && mode === "setup") {
      openProtectionDialog("offer", true);
      return;
    }
    if (blocking && mode === "recover") {
      openProtectionDialog("unlock", true);
      return;
    }
    const resolve = filePasswordResolver;
    filePasswordResolver = null;
    closeDialog();
    resolve?.(null);
  }

  async function dismissSecurityOffer(): Promise<void> {
    if (!cells.protectionDialogBlocking.peek() || cells.protectionBusy.peek()) return;
    cells.protectionBusy.value = true;
    try {
      await invoke("save_state", { key: "setting_security_offer_seen", value: "true" });
    } catch (error) {
      cells.protectionError.value = errorText(error);
      cells.protectionBusy.value = false;
      return;
    }
    closeGateDialog();
  }

  function openUnlessBusy(mode: DataProtectionDialogMode): void {
    if (!cells.protectionBusy.peek()) openProtectionDialog(mode, true);
  }

  function openWindowsUnlockDialog(target: WindowsUnlockMode): void {
    openProtectionDialog("windows");
    cells.windowsUnlockTarget.value = target;
  }

  async function unlockWithWindows(): Promise<void> {
    if (cells.protectionDialogMode.peek() !== "unlock" || cells.protectionBusy.peek()) return;
    cells.protectionBusy.value = true;
    cells.protectionError.value = "";
    try {
      await invoke("unlock_data_protection_with_windows");
    } catch (error) {
      cells.protectionError.value = errorText(error);
      cells.protectionBusy.value = false;
      return;
    }
    cells.isDataProtected.value = true;
    closeGateDialog();
  }

  function confirmRecoveryKeySaved(): void {
    if (!cells.recoveryKeySaved.peek() || cells.shownRecoveryKey.peek() === "") return;
    // The gate's dialog is closed first, so the timer sees no blocking dialog when it restarts.
    if (cells.protectionDialogBlocking.peek()) closeGateDialog();
    else closeWithMessage(cells.recoveryDisplayMessage.peek());
    deps.autoLock.restartAutoLockTimer();
  }

  function saveRecoveryKeyFile(): void {
    const key = cells.shownRecoveryKey.peek();
    if (key === "") return;
    deps.downloadText(
      RECOVERY_KEY_FILE_NAME,
      RECOVERY_KEY_FILE_TYPE,
      recoveryKeyFileText(key, deps.formatNow()),
    );
  }

  function exitFromProtectionDialog(): void {
    if (!cells.protectionBusy.peek()) deps.destroyWindow();
  }

  return {
    openProtectionDialog,
    openGateDialog,
    closeGateDialog,
    askFilePassword,
    showRecoveryKey,
    submitDataProtectionDialog,
    cancelProtectionDialog,
    dismissSecurityOffer,
    openSetupFromOffer: () => {
      openUnlessBusy("setup");
    },
    openRecoveryFromUnlock: () => {
      openUnlessBusy("recover");
    },
    openWindowsUnlockDialog,
    unlockWithWindows,
    confirmRecoveryKeySaved,
    saveRecoveryKeyFile,
    exitFromProtectionDialog,
  };
}
