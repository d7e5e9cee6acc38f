import { computed, signal } from "@preact/signals";
import {
  defaultAiParams,
  DEFAULT_HARDWARE_PROFILE,
  normalizeChatTemplateProfiles,
  START_PRESET_IDS,
  type HardwareProfile,
} from "../../ai";
import { defaultProfileState, type ChatMemory, type ChatRecord } from "../../chat";
import { normalizeStorylineSettings, type LoreEntry, type SceneBookEntry } from "../../story";
import type { TheaterSession } from "../../tools";
import {
  DEFAULT_SD_SETTINGS,
  DEFAULT_TTS_SETTINGS,
  type SdSettings,
  type TtsSettings,
} from "./service-settings";

// The stored records and their selections, one group per feature. Every change assigns a new
// list or record: a snapshot taken for saving keeps the state of its moment.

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

export function createStoryCells() {
  return {
    sceneBook: signal<readonly SceneBookEntry[]>([]),
    activeSceneId: signal(""),
    lorebook: signal<readonly LoreEntry[]>([]),
    activeLoreId: signal(""),
    storylineSettings: signal(normalizeStorylineSettings(undefined)),
  };
}

export function createToolCells() {
  return {
    theaterSessions: signal<readonly TheaterSession[]>([]),
    activeTheaterSessionId: signal(""),
    sdSettings: signal<SdSettings>({ ...DEFAULT_SD_SETTINGS }),
    ttsSettings: signal<TtsSettings>({ ...DEFAULT_TTS_SETTINGS }),
  };
}

export function createAiSettingsCells() {
  return {
    aiParams: signal(defaultAiParams()),
    chatTemplateProfiles: signal(normalizeChatTemplateProfiles(undefined, START_PRESET_IDS)),
    hardwareProfile: signal<HardwareProfile>({ ...DEFAULT_HARDWARE_PROFILE }),
    koboldCppPath: signal(""),
    modelDirectory: signal(""),
  };
}

export type ProfileCells = ReturnType<typeof createProfileCells>;
export type ChatCells = ReturnType<typeof createChatCells>;
export type StoryCells = ReturnType<typeof createStoryCells>;
export type ToolCells = ReturnType<typeof createToolCells>;
export type AiSettingsCells = ReturnType<typeof createAiSettingsCells>;
