import type { ChatContext } from "./chat-cells";
import { chatContextKey, legacyChatContextKey, type ChatMemory, type ChatRecord } from "../records";
import { ownEntry } from "../shell/record-helpers";

// A selection of the left panel (player plus a character, a group or nobody) has its own chats.
// These rules find them and the one to open.

export interface ChatSelection {
  context: ChatContext;
  playerId: string;
  characterId: string;
  groupId: string;
}

type ChatShape = Pick<ChatRecord, "playerId" | "mode" | "isGroup" | "groupId" | "charId">;

/** The record fields a chat of the selection carries. */
export function selectionChatFields(selection: ChatSelection): ChatShape {
  const { context } = selection;
  return {
    playerId: selection.playerId,
    mode: context === "free" ? "free" : "roleplay",
    isGroup: context === "group",
    groupId: context === "group" ? selection.groupId : null,
    charId: context === "char" ? selection.characterId : null,
  };
}

export function belongsToSelection(chat: ChatShape, selection: ChatSelection): boolean {
  if (chat.playerId !== selection.playerId) return false;
  switch (selection.context) {
    case "free":
      return chat.mode === "free";
    case "group":
      return chat.mode === "roleplay" && chat.isGroup && chat.groupId === selection.groupId;
    case "char":
      return chat.mode === "roleplay" && !chat.isGroup && chat.charId === selection.characterId;
  }
}

/** The selection's chats, in the order of the chat list. */
export function contextChats<T extends ChatShape>(
  chats: readonly T[],
  selection: ChatSelection,
): T[] {
  return chats.filter((chat) => belongsToSelection(chat, selection));
}

/** The chat remembered for the selection, also under the key older versions wrote. */
export function rememberedChatId(memory: ChatMemory, selection: ChatSelection): string {
  const fields = selectionChatFields(selection);
  const remembered = ownEntry(memory, chatContextKey(fields)) ?? "";
  const legacyKey = legacyChatContextKey(fields);
  if (remembered !== "" || legacyKey === null) return remembered;
  return ownEntry(memory, legacyKey) ?? "";
}

/** The chat to open for the selection: the remembered one, else the newest; null when none. */
export function chatToOpen(
  chats: readonly ChatRecord[],
  memory: ChatMemory,
  selection: ChatSelection,
): ChatRecord | null {
  const own = contextChats(chats, selection);
  const remembered = rememberedChatId(memory, selection);
  return own.find((chat) => chat.id === remembered) ?? own[own.length - 1] ?? null;
}
