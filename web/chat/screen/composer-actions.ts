import { signal } from "@preact/signals";
import type { ChatTurnDeps } from "./chat-screen-deps";
import { humanTurn, refuseUnlessAiFree, storeHumanTurn } from "./human-turn";

// The composer: sending the typed turn. The text stays in the input until it is stored, so a
// cancelled check, a busy AI or a stopped server never loses it.

export type ComposerActions = ReturnType<typeof createComposerActions>;

export function createComposerActions(deps: ChatTurnDeps) {
  const { sources, ai, calls } = deps;
  const userInput = signal("");

  async function sendMessage(): Promise<void> {
    const chat = sources.openChat.value;
    let text = userInput.value.trim();
    if (!chat || text === "" || ai.isGenerating.value) return;
    if (chat.mode !== "free") {
      const answer = await calls.confirmQuotesBeforeSend(text);
      if (answer === null) {
        calls.focusInputSoon();
        return;
      }
      text = answer.trim();
      if (text === "") return;
    }
    userInput.value = text;
    if (refuseUnlessAiFree(deps)) return;
    const message = humanTurn(chat, text, sources.senderSelection.value, deps);
    if (!storeHumanTurn(chat.id, message, Number.MAX_SAFE_INTEGER, deps)) return;
    userInput.value = "";
    sources.senderSelection.value = "player";
    calls.scrollChatToEnd();
    if (!chat.isGroup) await calls.generateChatReply(null, chat.id);
  }

  return { userInput, sendMessage };
}
