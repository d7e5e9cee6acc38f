import { formatTimestamp } from "../../shell/i18n";
import { senderFieldsForSelection } from "../chat-senders";
import { type ChatMessage, type ChatRecord, updateChat } from "../../records";
import { visibleMessageText } from "../turn-views";
import type { ChatTurnDeps } from "./chat-screen-deps";

// A new human turn as the composer and the insert dialog store it. Only its public text may
// move the scene, so a private thought never changes the location.

export function humanTurn(chat: ChatRecord, text: string, selection: string, deps: ChatTurnDeps) {
  const { sources } = deps;
  const sender =
    chat.mode === "free" ? {} : senderFieldsForSelection(chat, selection, sources.directory.value);
  const message: ChatMessage = {
    role: "user",
    content: text,
    timestamp: formatTimestamp(sources.language.value),
    charId: null,
    ...sender,
  };
  return message;
}

/** Inserts the turn at `at` (kept inside the list); false when the chat is gone. */
export function storeHumanTurn(
  chatId: string,
  message: ChatMessage,
  at: number,
  deps: ChatTurnDeps,
): boolean {
  const { sources, calls } = deps;
  return updateChat(
    sources.chats,
    chatId,
    (copy) => {
      const index = Math.min(Math.max(0, at), copy.messages.length);
      copy.messages.splice(index, 0, message);
      const isLast = index === copy.messages.length - 1;
      if (copy.mode !== "free" && isLast) {
        const mode = sources.inputMode.value;
        calls.detectLocation(copy, visibleMessageText(message.content, message, mode));
      }
    },
    sources,
  );
}

/** The AI may be asked for new work: no other AI work runs and the server is ready. */
export function refuseUnlessAiFree(deps: ChatTurnDeps): boolean {
  const { ai, calls, sources } = deps;
  if (ai.isAiTaskRunning.value || ai.isImageGenerating.value) {
    calls.showAiBusyNotice();
    return true;
  }
  if (ai.koboldStatus.value !== "ready") {
    void calls.showMessage(sources.uiStrings.value.errNoModel);
    return true;
  }
  return false;
}
