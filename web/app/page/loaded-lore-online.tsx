import type { AppDialogs } from "../../shell/dialogs";
import { chooseFile } from "../../shell/file-chooser";
import { makeId } from "../../shell/ids";
import {
  downloadText,
  type DecodePortableFile,
  type FilePasswordMode,
} from "../../shell/protection";
import {
  applyLoreAddition,
  createLoreFiles,
  createLoreOnline,
  type LoreOnlineCells,
} from "../../story";
import type { LoreBook } from "../../story/lorebook";
import type { AppState } from "../state";
import { loreOnlineSlots } from "./lore-online-slots";

// The lorebook's way out of the machine, a chunk of its own that loads with the lorebook: the
// online catalogue with the account link and publishing, and lore entries saved to and loaded
// from encrypted files.

export interface LoadedLoreOnlineDeps {
  readonly state: AppState;
  readonly loreBook: LoreBook;
  readonly dialogs: AppDialogs;
  readonly askFilePassword: (mode: FilePasswordMode) => Promise<string | null>;
  readonly decodePortableFile: DecodePortableFile;
  readonly openTrustedLink: (key: "loreWebsite") => Promise<void>;
}

export function createLoadedLoreOnline(deps: LoadedLoreOnlineDeps, cells: LoreOnlineCells) {
  const { state, loreBook, dialogs } = deps;
  const { profiles } = state;
  const loreProfiles = () => ({
    characters: profiles.characters.peek(),
    players: profiles.players.peek(),
    groups: profiles.groups.peek(),
  });
  const online = createLoreOnline({
    cells,
    lorebook: state.story.lorebook,
    chats: state.chats.chats,
    openChat: state.chats.openChat,
    profiles: loreProfiles,
    language: state.shell.lang,
    selectedEntryId: state.story.activeLoreId,
    addLoreEntry: (addition) => {
      applyLoreAddition({ lorebook: state.story.lorebook, chats: state.chats.chats }, addition);
      loreBook.selectArrivedEntry(addition.entry.id);
    },
    selectEntry: loreBook.selectLoreEntry,
    setEntryLanguage: loreBook.setLanguage,
    dialogs,
    openTrustedLink: deps.openTrustedLink,
    makeId,
  });
  const files = createLoreFiles({
    lorebook: state.story.lorebook,
    openChat: state.chats.openChat,
    profiles: loreProfiles,
    dialogs,
    askFilePassword: deps.askFilePassword,
    decodePortableFile: deps.decodePortableFile,
    downloadText,
    chooseFile,
    importIntoLorebook: online.importIntoLorebook,
  });
  return {
    online,
    files,
    /** The lorebook's places for the online view and the file buttons. */
    slots: (selectedEntryId: string) => loreOnlineSlots({ online, files }, selectedEntryId),
  };
}

export type LoadedLoreOnline = ReturnType<typeof createLoadedLoreOnline>;
