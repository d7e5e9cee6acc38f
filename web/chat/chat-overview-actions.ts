import type { ChatListDeps } from "./chat-list-deps";
import type { OverviewScope } from "./chat-overview";

// Opening and closing the chat overview, and opening a chat from one of its cards.

export interface ChatOverviewActions {
  openChatOverview: (scope: OverviewScope) => void;
  closeChatOverview: () => void;
  /** Opens the chat and selects its player and partner on the left panel. */
  openChatFromOverview: (chatId: string) => void;
}

export function createChatOverviewActions(deps: ChatListDeps): ChatOverviewActions {
  const { cells, selection, profiles } = deps;
  const close = () => {
    cells.overviewOpen.value = false;
  };
  const exists = (list: readonly { id: string }[], id: string | null) =>
    id !== null && list.some((profile) => profile.id === id);

  return {
    openChatOverview(scope) {
      deps.closeSelectionMenu();
      cells.overviewScope.value = scope;
      cells.overviewSearch.value = "";
      cells.overviewTypeFilter.value = "all";
      cells.overviewSort.value = "recent";
      cells.overviewOpen.value = true;
    },

    closeChatOverview: close,

    openChatFromOverview(chatId) {
      const chat = deps.chats.value.find((candidate) => candidate.id === chatId);
      if (!chat) return;
      if (chatId !== deps.activeChatId.value) {
        deps.leaveEditing();
        deps.stopSpeech();
      }
      if (exists(profiles.players.value, chat.playerId)) {
        selection.activePlayerId.value = chat.playerId;
      }
      if (chat.mode === "free") {
        selection.activeTab.value = "player";
        selection.activeChatContext.value = "free";
      } else if (chat.isGroup) {
        if (exists(profiles.groups.value, chat.groupId)) {
          selection.activeGroupId.value = chat.groupId ?? "";
        }
        selection.activeTab.value = "group";
        selection.activeChatContext.value = "group";
      } else {
        if (exists(profiles.characters.value, chat.charId)) {
          selection.activeCharacterId.value = chat.charId ?? "";
        }
        selection.activeTab.value = "char";
        selection.activeChatContext.value = "char";
      }
      deps.activeChatId.value = chatId;
      deps.closeSelectionMenu();
      close();
    },
  };
}
