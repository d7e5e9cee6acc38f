import type { AppDialogs } from "../dialogs";

// The notice for an action the AI cannot take on while it works on something else. No story
// update runs in this version, so the AI is always busy with another task when it is shown.

const BUSY_TEXTS = {
  de: "Die Text-KI bearbeitet bereits eine andere ZANTO-Aufgabe. Warte bitte, bis sie abgeschlossen ist.",
  en: "The text AI is already processing another ZANTO task. Please wait until it has finished.",
} as const;

/** German for a German interface, English for every other language. */
export function showAiBusyNotice(dialogs: AppDialogs, language: string): Promise<void> {
  const text = language === "de" ? BUSY_TEXTS.de : BUSY_TEXTS.en;
  return dialogs.showMessage(text, { kind: "info" });
}
