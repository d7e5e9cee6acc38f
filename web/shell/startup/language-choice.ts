import { batch } from "@preact/signals";
import { renameDefaultProfiles } from "../../chat";
import { isLanguage } from "../languages";
import type { Persistence } from "../persistence";
import type { AppState } from "../state";
import { normalizeAllStorylines } from "../../story";
import type { LanguageHooks } from "./startup-hooks";

// The language at first start: the picker's choice applies at once and is written on its own,
// since the save of all state waits until the picker is closed.

/** Gives the untouched default profiles the names of `language`; unknown codes change nothing. */
export function renameDefaultProfileCells({ profiles }: AppState, language: string): void {
  const renamed = renameDefaultProfiles(
    {
      characters: profiles.characters.peek(),
      players: profiles.players.peek(),
      groups: profiles.groups.peek(),
      activeCharacterId: profiles.activeCharacterId.peek(),
      activePlayerId: profiles.activePlayerId.peek(),
      activeGroupId: profiles.activeGroupId.peek(),
    },
    language,
  );
  batch(() => {
    profiles.characters.value = renamed.characters;
    profiles.players.value = renamed.players;
    profiles.groups.value = renamed.groups;
  });
}

export function createLanguageChoice(
  state: AppState,
  persistence: Persistence,
  hooks: LanguageHooks,
) {
  const { shell, chats } = state;

  /** The picker's choice; a code outside the seven changes nothing and leaves it open. */
  function switchLanguage(code: string): void {
    if (!isLanguage(code)) return;
    batch(() => {
      shell.lang.value = code;
      chats.chats.value = normalizeAllStorylines(chats.chats.peek(), code);
      shell.languagePickerOpen.value = false;
      renameDefaultProfileCells(state, code);
      shell.statusLine.value = hooks.serverStatusText();
    });
    void persistence.saveSetting("setting_language", code);
  }

  function openLanguagePicker(): void {
    shell.languagePickerOpen.value = true;
    void hooks.chooseLanguage().then(switchLanguage);
  }

  return { switchLanguage, openLanguagePicker };
}
