import { signal } from "@preact/signals";
import { invoke } from "../../shell/bridge";

// The data-protection check at start-up. This version has no unlock screen, so a protected and
// locked store cannot be opened: the page says so and loads nothing, instead of reading values
// it could only fail on (or, worse, saving defaults over them).

interface DataProtectionStatus {
  protected: boolean;
  unlocked: boolean;
}

export const LOCKED_STORE_TEXT =
  "Die Daten dieser ZANTO-Installation sind geschützt und gesperrt. Der Bildschirm zum " +
  "Entsperren ist in dieser Version von ZANTO nicht verfügbar, daher können die Daten nicht " +
  "geöffnet werden. Es wurde nichts verändert. Bitte schließe das Fenster.";

export type DataProtectionGate = ReturnType<typeof createDataProtectionGate>;

/** `reveal` shows the window; the gate does so itself when it stops the start. */
export function createDataProtectionGate(reveal: () => Promise<void>) {
  const fatalText = signal("");

  function showFatalScreen(text: string): void {
    fatalText.value = text;
  }

  async function checkDataProtectionAtStartup(): Promise<boolean> {
    try {
      const status = await invoke<DataProtectionStatus>("data_protection_status");
      if (!status.protected || status.unlocked) return true;
      showFatalScreen(LOCKED_STORE_TEXT);
    } catch (error) {
      showFatalScreen(String(error instanceof Error ? error.message : error));
    }
    await reveal();
    return false;
  }

  return {
    fatalText,
    showFatalScreen,
    checkDataProtectionAtStartup,
    isBlockingScreenOpen: () => fatalText.peek() !== "",
  };
}
