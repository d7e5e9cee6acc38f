import { pickEnglish, type EnglishBackedTable } from "../languages";
import type { AppDialogs } from "./app-dialog-service";

// The one message the AI features show when asked to start while the text AI is busy. While the
// story so far is being updated it says so, with that update's progress.

interface AiBusyTexts {
  busy: string;
  storylineLead: string;
  storylineTail: string;
}

const AI_BUSY_NOTICE: EnglishBackedTable<AiBusyTexts> = {
  de: {
    busy: "Die Text-KI bearbeitet bereits eine andere ZANTO-Aufgabe. Warte bitte, bis sie abgeschlossen ist.",
    storylineLead: "Die Text-KI aktualisiert gerade die bisherige Handlung. ",
    storylineTail: " Danach kannst du die nächste Nachricht senden.",
  },
  en: {
    busy: "The text AI is already processing another ZANTO task. Please wait until it has finished.",
    storylineLead: "The text AI is updating Story so far. ",
    storylineTail: " You can send the next message afterwards.",
  },
};

/** The notice's text; `storylineProgress` is the running story-so-far update's progress text. */
export function aiBusyNoticeText(language: string, storylineProgress: string | null): string {
  const texts = pickEnglish(AI_BUSY_NOTICE, language);
  return storylineProgress === null
    ? texts.busy
    : `${texts.storylineLead}${storylineProgress}${texts.storylineTail}`;
}

/**
 * Shows the notice in the interface language of the moment; resolves when it is closed.
 * `storylineProgress` answers the progress text while a story-so-far update runs, else null.
 */
export function createAiBusyNotice(
  showMessage: AppDialogs["showMessage"],
  language: () => string,
  storylineProgress: () => string | null,
): () => Promise<void> {
  return () =>
    showMessage(aiBusyNoticeText(language(), storylineProgress()), {
      title: "ZANTO",
      kind: "info",
    });
}
