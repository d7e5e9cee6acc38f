import { createProfilePanel } from "../../chat";
import type { AppDialogs } from "../dialogs";
import { normalizeAllState, type AppState } from "../state";
import { liveStoryHooks } from "./live-story-hooks";
import type { PageChatList } from "./page-chat-list";

// The profile panel on the page, over the page's cells, opening chats and the chat overview
// through the chat list. The profile editor and the lorebook are not in this version: the
// panel offers no definition button, and the lore tab opens nothing.

export interface PageProfilesDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogs;
  readonly chatList: PageChatList;
  /** Calls into a workspace this version does not have: there is nothing to open. */
  readonly absentWorkspace: () => void;
}

export function createPageProfiles({
  state,
  dialogs,
  chatList,
  absentWorkspace,
}: PageProfilesDeps) {
  const language = state.shell.lang;
  const { views, actions } = chatList.sources;
  return createProfilePanel({
    profiles: state.profiles,
    chats: state.chats,
    layout: state.layout,
    language,
    dialogs,
    story: liveStoryHooks(language),
    normalizeAllState: () => {
      normalizeAllState(state);
    },
    openContextChat: chatList.startupHooks.openContextChat,
    openLoreBook: absentWorkspace,
    chatOverview: {
      profileScopeTitle: views.profileScopeTitle,
      profileChatCount: views.profileChatCount,
      openChatOverview: actions.overview.openChatOverview,
    },
  });
}
