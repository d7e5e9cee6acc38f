import { pickEnglish, type EnglishBackedTable } from "../languages";
import type { AppDialogs } from "./app-dialog-service";

// The one message the AI features show when asked to start while the text AI is busy.

const AI_BUSY_NOTICE: EnglishBackedTable<string> = {
  de: "Die Text-KI bearbeitet bereits eine andere ZANTO-Aufgabe. Warte bitte, bis sie abgeschlossen ist.",
  en: "The text AI is already processing another ZANTO task. Please wait until it has finished.",
};

/** Shows the notice in the interface language of the moment; resolves when it is closed. */
export function createAiBusyNotice(
  showMessage: AppDialogs["showMessage"],
  language: () => string,
): () => Promise<void> {
  return () => showMessage(pickEnglish(AI_BUSY_NOTICE, language()), { kind: "info" });
}
