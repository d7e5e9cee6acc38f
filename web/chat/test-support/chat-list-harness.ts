import { defaultAiParams } from "../../ai";
import type { AppDialogs } from "../../shell/dialogs";
import type { ChatContext, LeftPanelTab } from "../chat-cells";
import { storyHooks } from "../../story";
import {
  type LoreEntry,
  type ChatRecord,
  type FreeChatSettings,
  defaultFreeChatSettings,
  newCharacter,
  newGroup,
  newPlayer,
  type CharacterGroup,
  type CharacterProfile,
  type PlayerProfile,
} from "../../records";
import { createChatActions } from "../chat-actions";
import type { ChatListDeps } from "../chat-list-deps";
import type { UndoRecord } from "../message-undo";
import type { OverviewScope, OverviewSort, OverviewTypeFilter } from "../chat-overview";
import { testChat } from "./chat-action-harness";

// The chat list's actions over plain holders: two players, two characters (Mira has a first
// message) and one group, with dialogs that answer as the test scripts them.

export const PLAYERS: PlayerProfile[] = [newPlayer("anna", "Anna"), newPlayer("ben", "Ben")];
export const CHARACTERS: CharacterProfile[] = [
  { ...newCharacter("mira", "Mira"), first_message: "  Willkommen!  " },
  { ...newCharacter("tom", "Tom"), first_message: " " },
];
export const GROUPS: CharacterGroup[] = [{ ...newGroup("crew", "Crew"), charIds: ["mira", "tom"] }];

/** A chat of Anna with Mira, unless the fields say otherwise. */
export function listChat(id: string, fields: Record<string, unknown> = {}): ChatRecord {
  return testChat(id, { playerId: "anna", charId: "mira", ...fields });
}

const holder = <T>(value: T) => ({ value });

export function createListHarness(chats: ChatRecord[], openId = "") {
  const answers = { confirm: true, prompt: null as string | null };
  const asked: string[] = [];
  const dialogs: AppDialogs = {
    showMessage: (message) => {
      asked.push(message);
      return Promise.resolve();
    },
    showConfirm: (message) => {
      asked.push(message);
      return Promise.resolve(answers.confirm);
    },
    showPrompt: (message, initial = "") => {
      asked.push(message);
      return Promise.resolve(answers.prompt === null ? initial : answers.prompt);
    },
  };
  const calls: string[] = [];
  const stateLoaded = holder(true);
  const aiParams = holder(defaultAiParams());
  const deps: ChatListDeps = {
    chats: holder<readonly ChatRecord[]>(chats),
    activeChatId: holder(openId),
    chatMemory: holder<Record<string, string>>({}),
    story: storyHooks("de"),
    language: holder("de"),
    dialogs,
    isGenerating: () => false,
    isAiBusy: () => false,
    showBusyNotice: () => calls.push("busy"),
    leaveEditing: () => calls.push("leaveEditing"),
    stopSpeech: () => calls.push("stopSpeech"),
    closeSelectionMenu: () => calls.push("closeSelectionMenu"),
    stateLoaded,
    selection: {
      activeTab: holder<LeftPanelTab>("char"),
      activeChatContext: holder<ChatContext>("char"),
      activeCharacterId: holder("mira"),
      activePlayerId: holder("anna"),
      activeGroupId: holder("crew"),
    },
    profiles: { characters: holder(CHARACTERS), players: holder(PLAYERS), groups: holder(GROUPS) },
    aiParams,
    lorebook: holder<readonly LoreEntry[]>([]),
    cells: {
      newChatDialogOpen: holder(false),
      newChatTitle: holder(""),
      freeChatSettingsOpen: holder(false),
      freeChatSettingsDraft: holder<FreeChatSettings>(defaultFreeChatSettings()),
      overviewOpen: holder(false),
      overviewScope: holder<OverviewScope>("all"),
      overviewSearch: holder(""),
      overviewTypeFilter: holder<OverviewTypeFilter>("all"),
      overviewSort: holder<OverviewSort>("recent"),
    },
    speakAutomatically: (text) => calls.push(`speak:${text}`),
    commitAndSave: (change) => {
      change();
      calls.push("saved");
      return Promise.resolve();
    },
  };
  const actions = createChatActions(deps, {
    branchManager: { open: holder(false), checkpointDraft: holder(""), status: holder("") },
    undoRecord: holder<UndoRecord | null>(null),
  });
  return {
    deps,
    stateLoaded,
    aiParams,
    actions,
    answers,
    asked,
    calls,
    open: () => deps.chats.value.find((chat) => chat.id === deps.activeChatId.value),
  };
}
