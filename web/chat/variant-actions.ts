import type { BranchActions, BranchManagerCells } from "./branch-actions";
import { branchTexts } from "./branch-texts";
import { branchStoryline } from "./branching";
import { openChatOf, type ChatActionDeps } from "./chat-action-deps";
import {
  updateChat,
  type ChatRecord,
  applyVariant,
  copyMessages,
  messageVariants,
} from "../records";
import type { ReplyBranches } from "./reply-generation-deps";
import { removeActiveVariant, steppedVariant } from "./variant-steps";

// Switching and deleting the alternative replies of an AI message. Only the last message of a
// chat changes in place; an older one is changed in a new branch, so the path after it stays.

export interface VariantActions {
  branchWithVariant(chat: ChatRecord, messageIndex: number, variantId: string): ChatRecord | null;
  stepVariant(messageIndex: number, step: -1 | 1): Promise<void>;
  deleteVariant(messageIndex: number): Promise<void>;
  /** What reply generation needs to regenerate an older message in a branch. */
  replyBranches: ReplyBranches;
}

export function createVariantActions(
  deps: ChatActionDeps,
  branches: Pick<BranchActions, "createBranch">,
  manager: Pick<BranchManagerCells, "status">,
): VariantActions {
  const texts = () => branchTexts(deps.language.value);
  const announceBranch = () =>
    deps.dialogs.showMessage(texts().variantOpenedInBranch, {
      title: texts().branchesAndCheckpoints,
      kind: "info",
    });

  const openBranchWith = (chat: ChatRecord, messages: ChatRecord["messages"]) =>
    branches.createBranch(chat, messages, branchStoryline(chat, messages, deps.language.value));

  const branchWithVariant: VariantActions["branchWithVariant"] = (chat, index, variantId) => {
    const messages = copyMessages(chat.messages.slice(0, index + 1));
    const message = messages[index];
    if (message?.role !== "ai") return null;
    const variants = messageVariants(message);
    if (!variants.some((variant) => variant.id === variantId)) return null;
    messages[index] = applyVariant(message, variants, variantId);
    const branch = openBranchWith(chat, messages);
    manager.status.value = texts().variantOpenedInBranch;
    return branch;
  };

  const isLast = (chat: ChatRecord, index: number) => index === chat.messages.length - 1;

  return {
    branchWithVariant,

    async stepVariant(messageIndex, step) {
      const chat = openChatOf(deps);
      const message = chat?.messages[messageIndex];
      const next = message?.role === "ai" ? steppedVariant(message, step) : null;
      if (!chat || !next) return;
      if (!isLast(chat, messageIndex)) {
        if (branchWithVariant(chat, messageIndex, next.id)) await announceBranch();
        return;
      }
      updateChat(
        deps.chats,
        chat.id,
        (current) => {
          const shown = current.messages[messageIndex];
          if (shown) {
            current.messages[messageIndex] = applyVariant(shown, messageVariants(shown), next.id);
          }
        },
        deps,
      );
    },

    async deleteVariant(messageIndex) {
      const chat = openChatOf(deps);
      const message = chat?.messages[messageIndex];
      const removal = message ? removeActiveVariant(message) : null;
      if (!chat || !message || !removal) return;
      if (!(await deps.dialogs.showConfirm(texts().deleteActiveVariant))) return;
      const removedId = message.activeVariantId;
      const keepOnly = (target: ChatRecord) => {
        const shown = target.messages[messageIndex];
        if (!shown) return;
        const left = messageVariants(shown).filter((variant) => variant.id !== removedId);
        target.messages[messageIndex] = applyVariant(shown, left, removal.shown.id);
      };
      if (isLast(chat, messageIndex)) {
        updateChat(deps.chats, chat.id, keepOnly, deps);
        manager.status.value = texts().variantDeleted;
        return;
      }
      const branch = branchWithVariant(chat, messageIndex, removal.shown.id);
      if (!branch) return;
      updateChat(deps.chats, branch.id, keepOnly, deps);
      await announceBranch();
    },

    replyBranches: {
      openBranchThrough(chatId, index) {
        const chat = deps.chats.value.find((current) => current.id === chatId);
        if (!chat || index < 0 || index >= chat.messages.length) return Promise.resolve(null);
        const messages = copyMessages(chat.messages.slice(0, index + 1));
        return Promise.resolve(openBranchWith(chat, messages).id);
      },
      announceRegeneratedInBranch: () => announceBranch(),
    },
  };
}
