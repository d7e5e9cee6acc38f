import { signal } from "@preact/signals";
import { defaultAiParams } from "../../ai";
import type { AppDialogs } from "../../shell/dialogs";
import type { ChatContext, LeftPanelTab } from "../chat-cells";
import { storyHooks } from "../../story";
import type { LoreEntry, ChatRecord } from "../../records";
import { createChatActions } from "../chat-actions";
import { createChatListViews, createChatViewCells } from "../chat-list-model";
import type { ChatScreensSources } from "../chat-screens-sources";
import { CHARACTERS, GROUPS, PLAYERS } from "./chat-list-harness";

// The chat screens over real signals, as the page wires them, with dialogs that always agree.

export function createChatScreens(chats: ChatRecord[], openId = "") {
  const language = signal("de");
  const chatList = signal<readonly ChatRecord[]>(chats);
  const activeChatId = signal(openId);
  const selection = {
    activeTab: signal<LeftPanelTab>("char"),
    activeChatContext: signal<ChatContext>("char"),
    activeCharacterId: signal("mira"),
    activePlayerId: signal("anna"),
    activeGroupId: signal("crew"),
  };
  const profiles = {
    characters: signal(CHARACTERS),
    players: signal(PLAYERS),
    groups: signal(GROUPS),
  };
  const openSelectionMenu = signal<string | null>(null);
  const cells = createChatViewCells({
    newChatDialogOpen: signal(false),
    freeChatSettingsOpen: signal(false),
    chatOverviewOpen: signal(false),
  });
  const dialogs: AppDialogs = {
    showMessage: () => Promise.resolve(),
    showConfirm: () => Promise.resolve(true),
    showPrompt: (_text, initial = "") => Promise.resolve(initial),
  };
  const actions = createChatActions(
    {
      chats: chatList,
      activeChatId,
      chatMemory: signal({}),
      story: storyHooks("de"),
      language,
      dialogs,
      isGenerating: () => false,
      isAiBusy: () => false,
      showBusyNotice: () => undefined,
      leaveEditing: () => undefined,
      stopSpeech: () => undefined,
      closeSelectionMenu: () => {
        openSelectionMenu.value = null;
      },
      stateLoaded: signal(true),
      selection,
      profiles,
      aiParams: signal(defaultAiParams()),
      lorebook: signal<readonly LoreEntry[]>([]),
      cells: cells.list,
      speakAutomatically: () => undefined,
      commitAndSave: (change) => {
        change();
        return Promise.resolve();
      },
    },
    cells,
  );
  const views = createChatListViews(
    { chats: chatList, activeChatId, language, ...selection, ...profiles },
    cells.list,
  );
  const sources: ChatScreensSources = {
    language,
    cells,
    views,
    actions,
    ...profiles,
    activeChatContext: selection.activeChatContext,
    activePlayerId: selection.activePlayerId,
    activeCharacterId: selection.activeCharacterId,
    activeGroupId: selection.activeGroupId,
    openSelectionMenu,
    toggleChatMenu: () => {
      openSelectionMenu.value = openSelectionMenu.peek() === "chat" ? null : "chat";
    },
    openHelp: () => undefined,
  };
  return { sources, chats: chatList, activeChatId, selection, language };
}
