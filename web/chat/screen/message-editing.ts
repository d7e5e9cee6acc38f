import { signal } from "@preact/signals";
import { updateChat } from "../../records";
import { visibleMessageText } from "../turn-views";
import type { ChatTurnDeps } from "./chat-screen-deps";
import { editedMessage } from "./edited-message";

// Editing one message of the open chat in place.

export type MessageEditing = ReturnType<typeof createMessageEditing>;

export function createMessageEditing(deps: ChatTurnDeps) {
  const { sources, calls } = deps;
  const editingIndex = signal(-1);
  const editingChatId = signal("");
  const editingText = signal("");

  function cancelEditMessage() {
    editingIndex.value = -1;
    editingChatId.value = "";
    editingText.value = "";
  }

  function startEditMessage(index: number) {
    const chat = sources.openChat.value;
    const message = chat?.messages[index];
    if (!chat || !message) return;
    editingIndex.value = index;
    editingChatId.value = chat.id;
    editingText.value = message.content;
  }

  async function saveEditMessage(index: number): Promise<void> {
    const chatId = editingChatId.value;
    const chat = sources.chats.value.find((candidate) => candidate.id === chatId);
    const message = chat?.messages[index];
    if (editingIndex.value !== index || !chat || !message) {
      cancelEditMessage();
      return;
    }
    let text = editingText.value;
    if (message.role === "user" && chat.mode !== "free") {
      const answer = await calls.confirmQuotesBeforeSend(text);
      if (answer === null) return;
      text = answer;
      editingText.value = text;
    }
    updateChat(
      sources.chats,
      chatId,
      (copy) => {
        const current = copy.messages[index];
        if (!current) return;
        copy.messages[index] = editedMessage(current, text);
        const isLast = index === copy.messages.length - 1;
        if (isLast && current.role === "user" && copy.mode !== "free") {
          const publicText = visibleMessageText(text, current, sources.inputMode.value);
          calls.detectLocation(copy, publicText);
        }
      },
      sources,
    );
    calls.clearContinuationHighlight();
    cancelEditMessage();
  }

  /** A deletion took the edited message away (or all of them without `indexes`). */
  function leaveEditing(indexes?: readonly number[]) {
    if (!indexes || indexes.includes(editingIndex.value)) cancelEditMessage();
  }

  return {
    editingIndex,
    editingChatId,
    editingText,
    startEditMessage,
    saveEditMessage,
    cancelEditMessage,
    leaveEditing,
  };
}
