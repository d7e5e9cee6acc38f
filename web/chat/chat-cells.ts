import { computed, signal } from "@preact/signals";
import type { ResponseDisplayMode } from "../ai";
import { defaultProfileState, type ChatMemory, type ChatRecord } from "../records";
import type { ChatControlLayout, CompactMenu, ToolbarLayout } from "./controls/chat-control-layout";
import type { InputMode } from "./input-mode";

// The profiles' and chats' cells: the stored lists, their selections and the open chat, and the
// layout of the chat area. Every
// change assigns a new list or record, so a snapshot taken for saving keeps its moment.

export type LeftPanelTab = "char" | "player" | "group" | "lore";
export type ChatContext = "char" | "group" | "free";

export function createProfileCells() {
  const initial = defaultProfileState();
  return {
    characters: signal(initial.characters),
    players: signal(initial.players),
    groups: signal(initial.groups),
    activeCharacterId: signal(initial.activeCharacterId),
    activePlayerId: signal(initial.activePlayerId),
    activeGroupId: signal(initial.activeGroupId),
    activeTab: signal<LeftPanelTab>("char"),
    activeChatContext: signal<ChatContext>("char"),
  };
}

export function createChatCells() {
  const chats = signal<readonly ChatRecord[]>([]);
  const activeChatId = signal("");
  return {
    chats,
    activeChatId,
    chatMemory: signal<ChatMemory>({}),
    /** The chat shown in the chat area, or null when no chat has the active id. */
    openChat: computed(() => chats.value.find((chat) => chat.id === activeChatId.value) ?? null),
    /** "player", "narrator" or "guest:" and a player id; belongs to one chat. */
    messageSenderSelection: signal("player"),
    senderSelectionChatId: signal(""),
    senderMenuOpen: signal(false),
  };
}

export function createLayoutCells() {
  return {
    spellcheckEnabled: signal(true),
    showWindowsVoiceTypingButton: signal(false),
    responseDisplayMode: signal<ResponseDisplayMode>("live"),
    playerInputMode: signal<InputMode>("strict"),
    showPlayerInputModeHint: signal(true),
    quoteValidationEnabled: signal(true),
    toolbarLayout: signal<ToolbarLayout>("classic"),
    toolbarCategory: signal("story"),
    toolbarMoreOpen: signal(false),
    chatControlLayout: signal<ChatControlLayout>("classic"),
    openCompactMenu: signal<CompactMenu | null>(null),
    openSelectionMenu: signal<string | null>(null),
    isLeftPanelVisible: signal(true),
    isRightPanelVisible: signal(true),
    isChatControlsVisible: signal(true),
    isMessageSenderBarVisible: signal(true),
  };
}

export type LayoutCells = ReturnType<typeof createLayoutCells>;
export type ProfileCells = ReturnType<typeof createProfileCells>;
export type ChatCells = ReturnType<typeof createChatCells>;
