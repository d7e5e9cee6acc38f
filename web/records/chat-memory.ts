import { chatContextKey } from "./chat-records";
import type { ChatMemory, ChatRecord } from "./chat-types";
import { isObject, isSafeKey } from "../shell/record-helpers";

// The chat last opened for each selection of player and partner.

/** Keeps the entries whose value names an existing chat; keys that name object members go. */
export function normalizeChatMemory(value: unknown, chatIds: ReadonlySet<string>): ChatMemory {
  const memory: ChatMemory = {};
  if (!isObject(value) || Array.isArray(value)) return memory;
  for (const [key, chatId] of Object.entries(value)) {
    if (isSafeKey(key) && typeof chatId === "string" && chatIds.has(chatId)) memory[key] = chatId;
  }
  return memory;
}

/** The memory with `chat` as the last chat of its selection. */
export function rememberChat(memory: ChatMemory, chat: ChatRecord): ChatMemory {
  return { ...memory, [chatContextKey(chat)]: chat.id };
}

/** Forgets every selection whose remembered chat is `chatId`. */
export function forgetChat(memory: ChatMemory, chatId: string): ChatMemory {
  return Object.fromEntries(Object.entries(memory).filter(([, id]) => id !== chatId));
}
