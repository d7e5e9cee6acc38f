import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import { openChatOf, type ChatActionDeps } from "./chat-action-deps";
import { updateChat, copyMessages } from "../records";
import type { MessageUndo } from "./message-undo";

// Deleting one message, or a message and everything after it, with a short chance to undo.

export interface MessageDeleteActions {
  deleteMessage(index: number): Promise<void>;
  deleteFromHere(index: number): Promise<void>;
  undoDelete(): void;
  dismissUndo(): void;
}

export function createMessageDeleteActions(
  deps: ChatActionDeps,
  undo: MessageUndo,
): MessageDeleteActions {
  const texts = () => pick(BASE_STRINGS, deps.language.value);

  return {
    async deleteMessage(index) {
      const chat = openChatOf(deps);
      const message = chat?.messages[index];
      if (!chat || !message) return;
      const [copy] = copyMessages([message]);
      if (!(await deps.dialogs.showConfirm(texts().warnDelMsg)) || !copy) return;
      const removed = updateChat(
        deps.chats,
        chat.id,
        (current) => {
          current.messages.splice(index, 1);
        },
        deps,
      );
      if (!removed) return;
      deps.leaveEditing([index]);
      undo.start({ chatId: chat.id, index, messages: [copy] });
    },

    async deleteFromHere(index) {
      if (deps.isGenerating()) {
        deps.showBusyNotice();
        return;
      }
      const chat = openChatOf(deps);
      if (!chat || index < 0 || index >= chat.messages.length) return;
      const copies = copyMessages(chat.messages.slice(index));
      const confirmed = await deps.dialogs.showConfirm(texts().warnDelFrom, {
        title: texts().deleteFrom,
        kind: "warning",
      });
      if (!confirmed || copies.length === 0) return;
      const cut = updateChat(
        deps.chats,
        chat.id,
        (current) => {
          current.messages = current.messages.slice(0, index);
        },
        deps,
      );
      if (!cut) return;
      deps.leaveEditing(copies.map((_, offset) => index + offset));
      deps.stopSpeech();
      undo.start({ chatId: chat.id, index, messages: copies });
    },

    undoDelete() {
      const record = undo.take();
      if (!record) return;
      updateChat(
        deps.chats,
        record.chatId,
        (chat) => {
          const at = Math.min(record.index, chat.messages.length);
          chat.messages.splice(at, 0, ...copyMessages(record.messages));
        },
        deps,
      );
    },

    dismissUndo() {
      undo.dismiss();
    },
  };
}
