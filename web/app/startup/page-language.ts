import type { ReadonlySignal } from "@preact/signals";
import { normalizeAllStorylines } from "../../story";
import { loadChatTexts } from "../../chat";
import { createLanguageCells, createLanguageChoice, loadBaseStrings } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import { loadDataProtectionStrings } from "../../shell/protection";
import type { Persistence } from "../persistence";
import type { AppState } from "../state";

/** Loads the language's texts that the first screen does not carry; false when any did not load. */
async function loadLanguageTexts(code: Language): Promise<boolean> {
  const loaded = await Promise.all([
    loadBaseStrings(code),
    loadDataProtectionStrings(code),
    loadChatTexts(code),
  ]);
  return loaded.every(Boolean);
}

/**
 * The interface language over the page's cells: the base text table of the language and the
 * two ways of choosing it (the first-start picker and the settings).
 */
export function createPageLanguage(
  state: AppState,
  persistence: Persistence,
  koboldStatus: ReadonlySignal<string>,
) {
  const { shell, profiles, chats } = state;
  const { uiStrings } = createLanguageCells(shell.lang);
  const choice = createLanguageChoice({
    lang: shell.lang,
    languagePickerOpen: shell.languagePickerOpen,
    statusLine: shell.statusLine,
    koboldStatus,
    uiStrings,
    profiles,
    normalizeAllStorylines: () => {
      chats.chats.value = normalizeAllStorylines(chats.chats.peek(), shell.lang.peek());
    },
    // Reports its own failure, so the choice's report is never needed.
    saveSetting: persistence.saveSetting,
    reportSaveFailure: (error) => {
      void persistence.reportSaveFailure(error);
    },
    loadTexts: loadLanguageTexts,
  });
  return { uiStrings, choice };
}
