import type { ReadonlySignal } from "@preact/signals";
import { invoke } from "../bridge";
import { pickEnglish } from "../languages";
import { isWindowsUnlockMode } from "./dialog-modes";
import type { ProtectionCells, WindowsUnlockStatus } from "./protection-cells";
import { type ProtectionDialog, errorText } from "./protection-dialog";
import { PROTECTION_TEXTS } from "./protection-texts";

// The data-protection check at start-up. It runs before any protected key is read: a locked
// store is opened first (silently through the account where that is set up), an unprotected
// store whose offer was never answered is offered protection, and a status that cannot be read
// stops the start on the fatal screen.

interface DataProtectionStatus {
  protected: boolean;
  unlocked: boolean;
  hasPrivateData: boolean;
  algorithm: string;
  requiresMigration: boolean;
  windowsUnlockMode?: string;
}

export interface StartupGateDeps {
  readonly lang: ReadonlySignal<string>;
  readonly revealWindow: () => Promise<void>;
  /** Reads one stored value; fails like the store does. */
  readonly readState: (key: string) => Promise<string | null>;
}

export function createStartupGate(
  cells: ProtectionCells,
  dialog: ProtectionDialog,
  deps: StartupGateDeps,
) {
  /** Opens the blocking fatal screen with `text` in its error line. */
  function showFatalScreen(text: string): void {
    dialog.openProtectionDialog("fatal", true);
    cells.protectionError.value = text;
  }

  async function offerSeen(): Promise<boolean> {
    try {
      return (await deps.readState("setting_security_offer_seen")) === "true";
    } catch {
      return false;
    }
  }

  async function openGate(mode: "unlock" | "offer"): Promise<boolean> {
    const passed = dialog.openGateDialog(mode);
    await deps.revealWindow();
    await passed;
    return true;
  }

  /** False means the start must stop: the fatal screen is shown and the window revealed. */
  async function checkDataProtectionAtStartup(): Promise<boolean> {
    let status: DataProtectionStatus;
    try {
      status = await invoke<DataProtectionStatus>("data_protection_status");
    } catch (error) {
      const lead = pickEnglish(PROTECTION_TEXTS, deps.lang.peek()).statusCheckFailed;
      showFatalScreen(`${lead}\n\n${errorText(error)}`);
      await deps.revealWindow();
      return false;
    }
    cells.isDataProtected.value = status.protected;
    cells.protectionAlgorithm.value = status.algorithm;
    cells.hasPrivateData.value = status.hasPrivateData;
    cells.requiresMigration.value = status.requiresMigration;
    cells.windowsUnlockMode.value = isWindowsUnlockMode(status.windowsUnlockMode)
      ? status.windowsUnlockMode
      : "off";
    if (status.protected && !status.unlocked) {
      if (cells.windowsUnlockMode.peek() === "account") {
        try {
          await invoke("unlock_data_protection_with_windows");
          return true;
        } catch (error) {
          console.error("Automatic Windows account unlock failed:", error);
        }
      }
      return openGate("unlock");
    }
    if (!status.protected && !(await offerSeen())) return openGate("offer");
    return true;
  }

  /** The Windows unlock's availability, asked again each time the settings open. */
  async function loadWindowsUnlockStatus(): Promise<void> {
    try {
      cells.windowsUnlockStatus.value = await invoke<WindowsUnlockStatus>("windows_unlock_status");
    } catch (error) {
      cells.windowsUnlockStatus.value = {
        supported: false,
        helloAvailable: false,
        detail: errorText(error),
      };
    }
  }

  return { checkDataProtectionAtStartup, showFatalScreen, loadWindowsUnlockStatus };
}
