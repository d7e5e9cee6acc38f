import type { ReadonlySignal, Signal } from "@preact/signals";
import { isLanguage, type Language } from "../languages";
import type { BaseStrings } from "./base-strings/base-string-keys";
import { BASE_STRINGS } from "./base-strings/base-strings";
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
}

export interface LanguageChoice {
  /** The first-start picker's choice: applies, closes the picker and stores the code at once. */
  readonly switchLanguage: (code: string) => void;
  /** Applies `lang` after the settings select changed it; the debounced save stores it. */
  readonly applyLanguage: () => void;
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
      BASE_STRINGS,
    );
    cells.characters.value = renamed.characters;
    cells.players.value = renamed.players;
    cells.groups.value = renamed.groups;
  };

  return {
    switchLanguage(code) {
      if (!isLanguage(code)) return;
      deps.lang.value = code;
      deps.normalizeAllStorylines();
      deps.languagePickerOpen.value = false;
      renameProfiles(code);
      deps.statusLine.value = statusText();
      // The page keeps the chosen language even when this write fails; the next save of all
      // state writes it again.
      void deps.saveSetting("setting_language", code).catch(deps.reportSaveFailure);
    },
    applyLanguage() {
      if (!isLanguage(deps.lang.value)) deps.lang.value = "de";
      deps.normalizeAllStorylines();
      renameProfiles(deps.lang.value);
      deps.statusLine.value = statusText();
    },
    renameDefaultProfiles: renameProfiles,
    serverStatusText: statusText,
  };
}
