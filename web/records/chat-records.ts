import { makeId } from "../shell/ids";
import type { ChatRecordDeps } from "./chat-record-deps";
import type {
  AiProfileMode,
  ChatBranchInfo,
  ChatCheckpoint,
  ChatMessage,
  ChatRecord,
} from "./chat-types";
import { normalizeFreeChatSettings } from "./free-chat-settings";
import { normalizeMessage } from "./message-records";
import {
  clampNumber,
  cutText,
  EPOCH_ISO,
  isObject,
  normalizeImageDataUrl,
  normalizeEach,
  normalizeIsoTime,
  storedUnlessChanged,
  trimmedId,
  type JsonObject,
} from "../shell/record-helpers";
import { DEFAULT_PLAYER_ID } from "./profiles";
import { parseDisplayTimestamp } from "./timestamps";

// The chat normaliser: whatever was stored or imported becomes a complete, valid chat. It
// never fails; a bad field takes its default and a bad element of a list is dropped.

export const DEFAULT_CHAT_TITLE = "Neuer Chat";
export const MAX_CHECKPOINTS_PER_CHAT = 100;
const ID_MAX_CHARS = 180;
const CHECKPOINT_NAME_MAX_CHARS = 120;
const MODEL_TEXT_MAX_CHARS = 1_000;
const MAX_FORK_MESSAGES = 1_000_000;

function storedMessages(value: unknown): ChatMessage[] {
  return Array.isArray(value) ? normalizeEach(value, normalizeMessage) : [];
}

function optionalId(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

function cutId(value: unknown): string | null {
  const id = trimmedId(value);
  return id === undefined ? null : cutText(id, ID_MAX_CHARS);
}

export function normalizeBranchInfo(value: unknown, chatId: string): ChatBranchInfo | null {
  if (!isObject(value)) return null;
  return storedUnlessChanged(value, {
    rootChatId: cutId(value.rootChatId) ?? chatId,
    parentChatId: cutId(value.parentChatId),
    parentCheckpointId: cutId(value.parentCheckpointId),
    createdAt: normalizeIsoTime(value.createdAt, EPOCH_ISO),
    forkMessageCount: Math.round(clampNumber(value.forkMessageCount, 0, MAX_FORK_MESSAGES, 0)),
  });
}

export function normalizeCheckpoint(value: unknown, deps: ChatRecordDeps): ChatCheckpoint | null {
  if (!isObject(value)) return null;
  const name =
    typeof value.name === "string" ? cutText(value.name.trim(), CHECKPOINT_NAME_MAX_CHARS) : "";
  if (name === "") return null;
  const messages = storedMessages(value.messages);
  return storedUnlessChanged(value, {
    id: cutId(value.id) ?? makeId("checkpoint"),
    name,
    createdAt: normalizeIsoTime(value.createdAt, EPOCH_ISO),
    messages,
    storyline: deps.story.loadCheckpointStoryline(value.storyline, messages),
    sceneImage: normalizeImageDataUrl(value.sceneImage),
    activeLocationLoreId: optionalId(value.activeLocationLoreId),
    loreEntryStates: deps.story.normalizeLoreStates(value.loreEntryStates),
  });
}

function storedCheckpoints(value: unknown, deps: ChatRecordDeps): ChatCheckpoint[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const checkpoints: ChatCheckpoint[] = [];
  for (const stored of value) {
    const checkpoint = normalizeCheckpoint(stored, deps);
    if (!checkpoint || seen.has(checkpoint.id)) continue;
    seen.add(checkpoint.id);
    checkpoints.push(checkpoint);
    if (checkpoints.length === MAX_CHECKPOINTS_PER_CHAT) break;
  }
  return storedUnlessChanged(value, checkpoints);
}

/** The model name inside a profile key "catalogue|preset|model", or "". */
export function profileKeyModelName(key: string): string {
  const parts = key.split("|");
  if (parts.length < 3) return "";
  return cutText(parts.slice(2).join("|").trim(), MODEL_TEXT_MAX_CHARS);
}

/** The model that last answered in the chat, as the chat overview shows it. */
export function chatModelName(
  chat: Pick<ChatRecord, "lastModelName" | "aiProfileModelKey">,
): string {
  return chat.lastModelName.trim() !== ""
    ? chat.lastModelName
    : profileKeyModelName(chat.aiProfileModelKey);
}

// Old chats carry no record times; their first and last readable message stamps stand in. Only
// those are read: a chat that has its times needs neither.

function firstMessageTime(messages: readonly ChatMessage[]): string {
  let first = "";
  for (let index = 0; index < messages.length && first === ""; index++) {
    first = parseDisplayTimestamp(messages[index]?.timestamp);
  }
  return first;
}

function lastMessageTime(messages: readonly ChatMessage[]): string {
  let last = "";
  for (let index = messages.length - 1; index >= 0 && last === ""; index--) {
    last = parseDisplayTimestamp(messages[index]?.timestamp);
  }
  return last;
}

function aiProfileMode(stored: unknown, matchesPreset: boolean): AiProfileMode {
  if (stored === "automatic" || stored === "manual") return stored;
  return matchesPreset ? "automatic" : "manual";
}

function chatFields(value: JsonObject, id: string, messages: ChatMessage[], deps: ChatRecordDeps) {
  const free = value.mode === "free";
  const aiParams = deps.normalizeParams(value.aiParams);
  const aiProfileModelKey =
    typeof value.aiProfileModelKey === "string"
      ? cutText(value.aiProfileModelKey, MODEL_TEXT_MAX_CHARS)
      : "";
  const createdAt = normalizeIsoTime(value.createdAt) || firstMessageTime(messages) || EPOCH_ISO;
  return {
    id,
    title:
      typeof value.title === "string" && value.title.trim() !== ""
        ? value.title
        : DEFAULT_CHAT_TITLE,
    charId: free ? null : optionalId(value.charId),
    groupId: free ? null : optionalId(value.groupId),
    isGroup: free ? false : Boolean(value.isGroup),
    mode: free ? ("free" as const) : ("roleplay" as const),
    freeChatSettings: normalizeFreeChatSettings(value.freeChatSettings),
    playerId: typeof value.playerId === "string" ? value.playerId : DEFAULT_PLAYER_ID,
    messages,
    aiParams,
    aiProfileMode: aiProfileMode(value.aiProfileMode, deps.matchingPresetId(aiParams) !== null),
    aiProfileModelKey,
    lastModelName:
      typeof value.lastModelName === "string"
        ? cutText(value.lastModelName.trim(), MODEL_TEXT_MAX_CHARS)
        : profileKeyModelName(aiProfileModelKey),
    sceneImage: normalizeImageDataUrl(value.sceneImage),
    activeLocationLoreId: optionalId(value.activeLocationLoreId),
    loreEntryStates: deps.story.normalizeLoreStates(value.loreEntryStates),
    storyline: deps.story.fitStoryline(value.storyline, messages),
    checkpoints: storedCheckpoints(value.checkpoints, deps),
    branch: normalizeBranchInfo(value.branch, id),
    createdAt,
    updatedAt: normalizeIsoTime(value.updatedAt) || lastMessageTime(messages) || createdAt,
  };
}

export function normalizeChat(value: unknown, deps: ChatRecordDeps): ChatRecord | null {
  if (!isObject(value)) return null;
  const id = trimmedId(value.id);
  if (id === undefined) return null;
  const messages = storedMessages(value.messages);
  return storedUnlessChanged<ChatRecord>(value, chatFields(value, id, messages, deps));
}

/** The chat that began a branch family: the root of its branch link, else the chat itself. */
export function branchRootId(chat: Pick<ChatRecord, "id" | "branch">): string {
  return chat.branch?.rootChatId ?? chat.id;
}

type ChatSelection = Pick<ChatRecord, "playerId" | "mode" | "isGroup" | "groupId" | "charId">;

function partnerKey(chat: ChatSelection): string {
  return chat.isGroup ? `group_${String(chat.groupId)}` : `char_${String(chat.charId)}`;
}

/** The key under which the chat memory remembers the last chat of a selection. */
export function chatContextKey(chat: ChatSelection): string {
  return `player_${chat.playerId}_${chat.mode === "free" ? "free" : partnerKey(chat)}`;
}

/** The key older versions used, without the player; free chats had none. */
export function legacyChatContextKey(chat: ChatSelection): string | null {
  return chat.mode === "free" ? null : partnerKey(chat);
}
