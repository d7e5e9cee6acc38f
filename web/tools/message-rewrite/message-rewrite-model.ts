import { batch, signal, type Signal } from "@preact/signals";
import { aiErrorMessage, messageSender, visibleMessageText, type SenderInfo } from "../../chat";
import { localeTag } from "../../shell/i18n";
import { updateChat } from "../../records";
import { PROOFREAD_MAX_CHARS } from "../proofreading/proofreader-model";
import { proofreadStrings } from "../proofreading/proofread-strings";
import { outputLanguageName, toolBusyText } from "../writing/tool-language";
import { runToolTask } from "../writing/tool-request";
import { findChat, type ChatToolSources, type WritingToolDeps } from "../writing/tool-deps";
import type { ToolTexts } from "../writing/tool-texts";
import { requestMessageRewrite, rewritePerspectiveRule } from "./message-rewrite-request";

// The rewrite of one stored player message: a differently worded alternative, applied to the
// message only when the user decides so. Source and result survive closing the dialog.

export const UNCHANGED_REWRITE = "The model returned the unchanged message";

export interface MessageRewriteTarget {
  readonly chatId: string;
  readonly messageIndex: number;
}

export interface MessageRewriteDeps extends WritingToolDeps {
  readonly open: Signal<boolean>;
  readonly texts: ToolTexts;
  readonly sources: ChatToolSources;
}

export type MessageRewrite = ReturnType<typeof createMessageRewrite>;

export function createMessageRewrite(deps: MessageRewriteDeps) {
  const { sources } = deps;
  const target = signal<MessageRewriteTarget | null>(null);
  const { source, result } = deps.texts;
  const error = signal("");
  const isRewritingMessage = signal(false);
  const ui = () => deps.uiStrings.peek();

  function userMessageAt(chatId: string, index: number) {
    const chat = findChat(sources, chatId);
    const message = chat?.messages[index];
    return chat && message?.role === "user" ? { chat, message } : null;
  }

  function openMessageRewrite(chatId: string, messageIndex: number) {
    const found = userMessageAt(chatId, messageIndex);
    if (!found) return;
    batch(() => {
      target.value = { chatId, messageIndex };
      source.value = found.message.content;
      result.value = "";
      error.value = "";
      deps.open.value = true;
    });
  }

  function closeMessageRewrite() {
    if (isRewritingMessage.peek()) return;
    batch(() => {
      deps.open.value = false;
      target.value = null;
      error.value = "";
    });
  }

  /** The sender of the message under rewrite; null when the chat or the message is gone. */
  function rewriteSender(): SenderInfo | null {
    const current = target.value;
    const found = current && userMessageAt(current.chatId, current.messageIndex);
    if (!found) return null;
    return messageSender(found.chat, found.message, sources.directory.value, deps.language.value);
  }

  function rewriteHasLaterMessages(): boolean {
    const current = target.value;
    const chat = current && sources.chats.value.find((record) => record.id === current.chatId);
    return !!current && !!chat && current.messageIndex < chat.messages.length - 1;
  }

  function refusal(text: string): string {
    const strings = proofreadStrings(deps.language.peek());
    if (text === "") return strings.empty;
    if (text.length > PROOFREAD_MAX_CHARS) return strings.tooLong;
    if (deps.koboldStatus.peek() !== "ready") return ui().errNoModel;
    if (!deps.ai.slot.beginAiTask("player-message-rewrite")) {
      return toolBusyText(deps.language.peek());
    }
    return "";
  }

  async function runMessageRewrite(): Promise<void> {
    batch(() => {
      error.value = "";
      result.value = "";
    });
    const text = source.peek().trim();
    const refused = refusal(text);
    if (refused !== "") {
      error.value = refused;
      return;
    }
    isRewritingMessage.value = true;
    const uiLanguage = deps.language.peek();
    const language = outputLanguageName(uiLanguage);
    const rule = rewritePerspectiveRule(rewriteSender());
    const locale = localeTag(uiLanguage);
    const same = (proposal: string) =>
      proposal.toLocaleLowerCase(locale) === text.toLocaleLowerCase(locale);
    await runToolTask(
      deps.ai.slot,
      async () => {
        let proposal = await requestMessageRewrite(deps.ai, text, language, rule, false);
        if (same(proposal)) {
          proposal = await requestMessageRewrite(deps.ai, text, language, rule, true);
          if (same(proposal)) throw new Error(UNCHANGED_REWRITE);
        }
        result.value = proposal;
      },
      (failure) => {
        error.value = `${ui().rewritePlayerFailed} ${aiErrorMessage(failure, uiLanguage)}`;
      },
    );
    isRewritingMessage.value = false;
  }

  function applyMessageRewrite() {
    const current = target.peek();
    const text = result.peek().trim();
    if (!current || text === "") return;
    const { chatId, messageIndex } = current;
    const found = userMessageAt(chatId, messageIndex);
    if (!found) {
      error.value = ui().rewritePlayerFailed;
      return;
    }
    const isLast = messageIndex === found.chat.messages.length - 1;
    const roleplay = found.chat.mode !== "free";
    updateChat(
      sources.chats,
      chatId,
      (chat) => {
        const message = chat.messages[messageIndex];
        if (!message) return;
        const changed = { ...message, content: text };
        chat.messages[messageIndex] = changed;
        if (roleplay && isLast) {
          sources.detectLocation(chat, visibleMessageText(text, changed, sources.inputMode.peek()));
        }
      },
      { story: sources.story },
    );
    closeMessageRewrite();
  }

  return {
    target,
    source,
    result,
    error,
    isRewritingMessage,
    openMessageRewrite,
    closeMessageRewrite,
    rewriteSender,
    rewriteHasLaterMessages,
    runMessageRewrite,
    applyMessageRewrite,
    editSource: (text: string) => {
      batch(() => {
        source.value = text;
        result.value = "";
        error.value = "";
      });
    },
    escapeHandler: {
      isOpen: () => deps.open.peek(),
      onEscape: closeMessageRewrite,
    },
  };
}
