import { now } from "../shell/clock";
import type { ChatRecordDeps, ChatStoryHooks } from "./chat-record-deps";
import type { ChatCheckpoint, ChatRecord, LoreEntryStates } from "./chat-types";
import { copyMessages } from "./message-records";
import { MAX_CHECKPOINTS_PER_CHAT } from "./chat-records";

// The one way a stored chat changes. The change works on a deep copy that then replaces the
// record in a new list, so a record read earlier (before a dialog or a running generation)
// stays as it was, and a change made after a wait meets the chat as it is now.

/** A value holder: a signal of the page, or a plain object in tests. */
export interface Cell<T> {
  value: T;
}

function copyLoreStates(states: LoreEntryStates, story: ChatStoryHooks): LoreEntryStates {
  return story.normalizeLoreStates(states);
}

function copyCheckpoint(checkpoint: ChatCheckpoint, story: ChatStoryHooks): ChatCheckpoint {
  return {
    ...checkpoint,
    messages: copyMessages(checkpoint.messages),
    storyline: story.copyStoryline(checkpoint.storyline),
    loreEntryStates: copyLoreStates(checkpoint.loreEntryStates, story),
  };
}

/** A deep copy of a chat that shares nothing with the stored record. */
export function copyChat(chat: ChatRecord, story: ChatStoryHooks): ChatRecord {
  return {
    ...chat,
    freeChatSettings: { ...chat.freeChatSettings },
    messages: copyMessages(chat.messages),
    storyline: story.copyStoryline(chat.storyline),
    checkpoints: chat.checkpoints.map((checkpoint) => copyCheckpoint(checkpoint, story)),
    branch: chat.branch ? { ...chat.branch } : null,
    loreEntryStates: copyLoreStates(chat.loreEntryStates, story),
  };
}

/**
 * Applies `change` to a copy of the chat with `chatId`, stamps it as changed now and checks its
 * story against the changed messages. False when no such chat exists (any more).
 */
export function updateChat(
  chats: Cell<readonly ChatRecord[]>,
  chatId: string,
  change: (chat: ChatRecord) => void,
  deps: Pick<ChatRecordDeps, "story">,
): boolean {
  const index = chats.value.findIndex((chat) => chat.id === chatId);
  const current = chats.value[index];
  if (!current) return false;
  const copy = copyChat(current, deps.story);
  change(copy);
  copy.updatedAt = new Date(now()).toISOString();
  copy.storyline = deps.story.recoverStoryline(copy.storyline, copy.messages);
  const next = [...chats.value];
  next[index] = copy;
  chats.value = next;
  return true;
}

/**
 * Adds a checkpoint to a chat (use inside `updateChat`). A chat keeps at most 100; a further
 * one is refused here (false) rather than silently lost at the next load.
 */
export function appendCheckpoint(chat: ChatRecord, checkpoint: ChatCheckpoint): boolean {
  if (chat.checkpoints.length >= MAX_CHECKPOINTS_PER_CHAT) return false;
  chat.checkpoints.push(checkpoint);
  return true;
}
