import { BASE_STRINGS, languageCell } from "../../shell/i18n";
import { copyToClipboard } from "../../shell/clipboard";
import type { AppDialogs, EscapeOrder } from "../../shell/dialogs";
import { createLoreBook } from "../../story/lorebook";
import { createSceneBook } from "../../story/scene-book";
import type { AppState } from "../state";

// The lorebook and the scene book over the page's cells. Both close through one immediate save,
// and Escape closes them the same way unless their AI work is running.

export interface PageStoryBooksDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogs;
  readonly commitAndSave: (change: () => void) => Promise<void>;
}

export function createPageStoryBooks({ state, dialogs, commitAndSave }: PageStoryBooksDeps) {
  const lore = createLoreBook({
    lorebook: state.story.lorebook,
    activeLoreId: state.story.activeLoreId,
    chats: state.chats.chats,
    openChat: state.chats.openChat,
    profiles: state.profiles,
    language: state.shell.lang,
    loreBookOpen: state.workspaces.loreBookOpen,
    loreWebOpen: state.workspaces.loreWebOpen,
    drafts: state.loreDrafts,
    dialogs,
    commitAndSave,
    showLoreTab: () => {
      state.profiles.activeTab.value = "lore";
    },
  });
  const scenes = createSceneBook({
    sceneBook: state.story.sceneBook,
    activeSceneId: state.story.activeSceneId,
    sceneBookOpen: state.workspaces.sceneBookOpen,
    drafts: state.sceneDrafts,
    uiStrings: languageCell(state.shell.lang, BASE_STRINGS),
    dialogs,
    commitAndSave,
    copyText: copyToClipboard,
  });
  const registerEscapes = (escapeOrder: EscapeOrder) => {
    escapeOrder.register("lorebook", {
      isOpen: () => lore.loreBookOpen.peek(),
      onEscape: () => void lore.closeLoreBook(),
    });
    escapeOrder.register("sceneBook", {
      isOpen: () => scenes.sceneBookOpen.peek(),
      onEscape: () => void scenes.closeSceneBook(),
    });
  };
  return { lore, scenes, registerEscapes };
}

export type PageStoryBooks = ReturnType<typeof createPageStoryBooks>;
