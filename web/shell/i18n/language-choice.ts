import type { ReadonlySignal, Signal } from "@preact/signals";
import { isLanguage, type Language } from "../languages";
import type { BaseStrings } from "./base-strings/base-string-keys";
import {
  renameDefaultProfiles,
  type NamedRecord,
  type ProfileListName,
} from "./default-profile-names";
import { serverStatusText } from "./server-status-text";

/** What choosing a language touches; the state model and the features behind it supply it. */
export interface LanguageChoiceDeps {
  readonly lang: Signal<Language>;
  readonly languagePickerOpen: Signal<boolean>;
  readonly statusLine: Signal<string>;
  readonly koboldStatus: ReadonlySignal<string>;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly profiles: Readonly<Record<ProfileListName, Signal<readonly NamedRecord[]>>>;
  /** Holds every chat's story so far against the new language. */
  readonly normalizeAllStorylines: () => void;
  /** Writes one plain setting at once; rejects with the error text. */
  readonly saveSetting: (key: string, value: string) => Promise<void>;
  readonly reportSaveFailure: (error: unknown) => void;
  /** Loads the language's texts; false when they did not load (the loader reports that). */
  readonly loadTexts: (code: Language) => Promise<boolean>;
}

// A chosen language applies once its texts have loaded, so no frame shows it half translated;
// when they do not load, the current language stays. Of two choices in quick succession the
// later one wins, whichever texts arrive first.
export interface LanguageChoice {
  /** The first-start picker's choice: applies, closes the picker and stores the code at once. */
  readonly switchLanguage: (code: string) => Promise<void>;
  /** The settings select's choice: applies it; the debounced save stores it. */
  readonly applyLanguage: (code: string) => Promise<void>;
  /** Loads the language's texts before start-up shows the stored language. */
  readonly loadTexts: (code: Language) => Promise<boolean>;
  /** Renames the untouched default profiles into the language `code`. */
  readonly renameDefaultProfiles: (code: string) => void;
  /** The status line's text for the text-AI server's state, in the interface language. */
  readonly serverStatusText: () => string;
}

export function createLanguageChoice(deps: LanguageChoiceDeps): LanguageChoice {
  const statusText = () => serverStatusText(deps.koboldStatus.value, deps.uiStrings.value);

  const renameProfiles = (code: string) => {
    if (!isLanguage(code)) return;
    const cells = deps.profiles;
    const renamed = renameDefaultProfiles(
      {
        characters: cells.characters.value,
        players: cells.players.value,
        groups: cells.groups.value,
      },
      code,
    );
    cells.characters.value = renamed.characters;
    cells.players.value = renamed.players;
    cells.groups.value = renamed.groups;
  };

  let latestChoice = 0;
  /** Loads the texts of `code`; true when it is still the latest choice and may apply. */
  const loadChosen = async (code: Language) => {
    const choice = ++latestChoice;
    return (await deps.loadTexts(code)) && choice === latestChoice;
  };

  const apply = (code: Language) => {
    deps.lang.value = code;
    deps.normalizeAllStorylines();
    renameProfiles(code);
    deps.statusLine.value = statusText();
  };

  return {
    async switchLanguage(code) {
      if (!isLanguage(code) || !(await loadChosen(code))) return;
      apply(code);
      deps.languagePickerOpen.value = false;
      // The page keeps the chosen language even when this write fails; the next save of all
      // state writes it again.
      void deps.saveSetting("setting_language", code).catch(deps.reportSaveFailure);
    },
    async applyLanguage(code) {
      if (!isLanguage(code) || !(await loadChosen(code))) return;
      apply(code);
    },
    loadTexts: deps.loadTexts,
    renameDefaultProfiles: renameProfiles,
    serverStatusText: statusText,
  };
}
