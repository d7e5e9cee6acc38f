import { batch, signal, type Signal } from "@preact/signals";
import type { ChatTurnDeps } from "./chat-screen-deps";
import { humanTurn, storeHumanTurn } from "./human-turn";
import { insertPosition, isAtEnd } from "./insert-position";

// The dialog that inserts a player turn at any place of a chat, after the fact. It works on the
// chat it was opened for, even if another chat is opened meanwhile.

export const INSERT_TEXT_MAX_CHARS = 8_000;

export type PlayerInsert = ReturnType<typeof createPlayerInsert>;

export function createPlayerInsert(deps: ChatTurnDeps, open: Signal<boolean>) {
  const { sources, ai, calls } = deps;
  const chatId = signal("");
  const afterIndex = signal(-1);
  const text = signal("");
  const selection = signal("player");
  const error = signal("");

  const dialogChat = () => sources.chats.value.find((chat) => chat.id === chatId.value) ?? null;

  function openInsertPlayerMessage(index: number | null = null) {
    const chat = sources.openChat.value;
    if (!chat) return;
    afterIndex.value = insertPosition(index, chat.messages.length);
    text.value = "";
    error.value = "";
    selection.value = "player";
    chatId.value = chat.id;
    open.value = true;
  }

  function closeInsertPlayerMessage() {
    batch(() => {
      open.value = false;
      chatId.value = "";
      afterIndex.value = -1;
      text.value = "";
      error.value = "";
      selection.value = "player";
    });
  }

  /** Why "Insert & request AI reply" cannot run now, as a flag for the button. */
  function canRequestReply(): boolean {
    const chat = dialogChat();
    return (
      chat !== null &&
      text.value.trim() !== "" &&
      isAtEnd(afterIndex.value, chat.messages.length) &&
      !chat.isGroup &&
      ai.koboldStatus.value === "ready" &&
      !ai.isGenerating.value
    );
  }

  async function insertPlayerMessage(requestReply: boolean): Promise<void> {
    let chat = dialogChat();
    let content = text.value.trim();
    if (!chat || content === "") {
      error.value = sources.uiStrings.value.insertPlayerEmpty;
      return;
    }
    if (chat.mode !== "free") {
      const answer = await calls.confirmQuotesBeforeSend(content);
      if (answer === null) return;
      content = answer.trim();
      if (content === "") return;
      text.value = content;
    }
    chat = dialogChat();
    if (!chat) return;
    const at = afterIndex.value + 1;
    const atEnd = at >= chat.messages.length;
    const message = humanTurn(chat, content, selection.value, deps);
    if (!storeHumanTurn(chat.id, message, at, deps)) return;
    closeInsertPlayerMessage();
    if (sources.openChat.value?.id === chat.id) calls.scrollChatToEnd();
    const replies = requestReply && atEnd && !chat.isGroup;
    if (replies && ai.koboldStatus.value === "ready") {
      await calls.generateChatReply(null, chat.id);
    }
  }

  return {
    chatId,
    afterIndex,
    text,
    selection,
    error,
    dialogChat,
    canRequestReply,
    openInsertPlayerMessage,
    closeInsertPlayerMessage,
    insertPlayerMessage,
    setText(value: string) {
      text.value = value.slice(0, INSERT_TEXT_MAX_CHARS);
      error.value = "";
    },
  };
}
