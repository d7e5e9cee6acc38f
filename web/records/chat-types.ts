import type { AiParams } from "../ai";
import type { LoreEntryState } from "./lore-types";
import type { StorylineState } from "./storyline-types";

// The stored shape of chats. Field order is the order the builders write, so stored JSON stays
// stable across saves.

/** The size of one finished model output, as the generation session measured it. */
export interface OutputMeasure {
  outputTokens: number;
  maxTokens: number;
  exact: boolean;
  finishReason: string | null;
}

export type MessageRole = "user" | "ai" | "system";
export type SenderKind = "guest" | "narrator";

export interface MessageVariant {
  id: string;
  content: string;
  timestamp?: string;
  charId: string | null;
  generation?: OutputMeasure;
  firstContinuationOffset?: number;
  continuationCount?: number;
}

export interface ChatMessage {
  role: MessageRole;
  content: string;
  timestamp?: string;
  charId: string | null;
  generation?: OutputMeasure;
  firstContinuationOffset?: number;
  continuationCount?: number;
  senderKind?: SenderKind;
  senderProfileId?: string | null;
  senderName?: string;
  variants?: MessageVariant[];
  activeVariantId?: string;
}

export type FreeChatStyle = "balanced" | "friendly" | "formal" | "creative" | "technical";
export type FreeChatLength = "normal" | "short" | "detailed";
export type FreeChatBehavior = "direct" | "clarify";
export type FreeChatFormatting = "markdown" | "plain";

export interface FreeChatSettings {
  style: FreeChatStyle;
  length: FreeChatLength;
  behavior: FreeChatBehavior;
  formatting: FreeChatFormatting;
  useLorebook: boolean;
  instruction: string;
}

export type AiProfileMode = "automatic" | "manual";
export type ChatMode = "roleplay" | "free";
export type LoreEntryStates = Record<string, LoreEntryState>;

export interface ChatCheckpoint {
  id: string;
  name: string;
  createdAt: string;
  messages: ChatMessage[];
  storyline: StorylineState;
  sceneImage: string;
  activeLocationLoreId: string | null;
  loreEntryStates: LoreEntryStates;
}

export interface ChatBranchInfo {
  rootChatId: string;
  parentChatId: string | null;
  parentCheckpointId: string | null;
  createdAt: string;
  forkMessageCount: number;
}

export interface ChatRecord {
  id: string;
  title: string;
  charId: string | null;
  groupId: string | null;
  isGroup: boolean;
  mode: ChatMode;
  freeChatSettings: FreeChatSettings;
  playerId: string;
  messages: ChatMessage[];
  aiParams: AiParams;
  aiProfileMode: AiProfileMode;
  aiProfileModelKey: string;
  lastModelName: string;
  sceneImage: string;
  activeLocationLoreId: string | null;
  loreEntryStates: LoreEntryStates;
  storyline: StorylineState;
  checkpoints: ChatCheckpoint[];
  branch: ChatBranchInfo | null;
  createdAt: string;
  updatedAt: string;
}

/** The chat last opened for each selection key (`chatContextKey`). */
export type ChatMemory = Record<string, string>;
