import { createProfileEditor, createProfilePanel, type ProfileFileHooks } from "../../chat";
import type { AppDialogs, EscapeOrder } from "../../shell/dialogs";
import { normalizeAllState, type AppState } from "../state";
import type { PageChatList } from "./page-chat-list";

// The profile panel and the profile editor on the page, over the page's cells, opening chats
// and the chat overview through the chat list; the lore tab opens the lorebook.

export interface PageProfilesDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogs;
  readonly chatList: PageChatList;
  readonly commitAndSave: (change: () => void) => Promise<void>;
  readonly openLoreBook: (entryId: string | null) => void;
  readonly profileFiles: ProfileFileHooks;
}

export function createPageProfiles({
  state,
  dialogs,
  chatList,
  commitAndSave,
  openLoreBook,
  profileFiles,
}: PageProfilesDeps) {
  const language = state.shell.lang;
  const { views, actions } = chatList.sources;
  const { profiles } = state;
  const editor = createProfileEditor({
    open: state.workspaces.promptEditorOpen,
    characters: profiles.characters,
    players: profiles.players,
    activeCharacterId: profiles.activeCharacterId,
    activePlayerId: profiles.activePlayerId,
    activeGroupId: profiles.activeGroupId,
    commitAndSave,
  });
  const panel = createProfilePanel({
    profiles: state.profiles,
    chats: state.chats,
    layout: state.layout,
    language,
    dialogs,
    story: chatList.records.story,
    normalizeAllState: () => {
      normalizeAllState(state);
    },
    openContextChat: chatList.startupHooks.openContextChat,
    openLoreBook,
    profileFiles,
    openProfileEditor: (kind) => {
      editor.openProfileEditor(kind);
    },
    chatOverview: {
      profileScopeTitle: views.profileScopeTitle,
      profileChatCount: views.profileChatCount,
      openChatOverview: actions.overview.openChatOverview,
    },
  });
  /** Escape saves and closes the editor, as its only button does. */
  const registerEscapes = (escapeOrder: EscapeOrder) =>
    escapeOrder.register("promptEditor", {
      isOpen: () => editor.edited.peek() !== null,
      onEscape: () => void editor.saveAndClose(),
    });
  return { panel, editor, registerEscapes };
}
