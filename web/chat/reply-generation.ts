import { signal } from "@preact/signals";
import { type ChatRecord, updateChat } from "../records";
import { partOnFirstUse } from "../shell/on-first-use";
import { createPrivacyMemo } from "./privacy-view";
import type { ReplyRequest } from "./prompt-sources";
import { currentGroupSpeaker } from "./roleplay-cast";
import type { ReplyGenerationDeps } from "./reply-generation-deps";
import { shownVariantId, withVariantRecords } from "./reply-target";
import { replyNotices } from "./reply-texts";
import type { TurnKind } from "./reply-turn";
import { startTurn } from "./turn-start";

// The chat turns of the page: a new reply, a forced reply, a reply by a chosen group member,
// a regenerated reply and a continuation. One at a time in the whole application; a streamed
// reply, an AI task and a picture job exclude each other.

/**
 * A turn's prompt, tries and storing, a chunk of their own that loads with the first turn or in
 * idle time: the first screen needs none of their texts.
 */
export const replyTurnCode = partOnFirstUse(() => import("./reply-turn"));

export type ReplyGenerator = ReturnType<typeof createReplyGenerator>;

export function createReplyGenerator(deps: ReplyGenerationDeps) {
  const { ai, notices, storyline } = deps;
  const { session } = ai;
  /** The chat whose finished reply waits for its story update; "" when none. */
  const heldReplyChatId = signal("");
  const state = { heldReplyChatId, privacyMemo: createPrivacyMemo() };

  const findChat = (chatId: string) => deps.chats.value.find((chat) => chat.id === chatId);

  /**
   * The variant id by which the reply finds its message again; null when the message at the
   * index is no AI message. A reply made in this session has no variant records until the
   * chat is next loaded; it is given them now, as loading would.
   */
  function pinReplyTarget(chat: ChatRecord, index: number): string | null {
    const message = chat.messages[index];
    if (message?.role !== "ai") return null;
    const shown = shownVariantId(message);
    if (shown !== null) return shown;
    const recorded = withVariantRecords(message);
    updateChat(
      deps.chats,
      chat.id,
      (copy) => {
        copy.messages[index] = recorded;
      },
      deps,
    );
    return shownVariantId(recorded);
  }

  function turnKind(request: ReplyRequest): TurnKind {
    if (request.continueIndex !== undefined) return "continue";
    return request.regenerateIndex === undefined ? "new" : "regenerate";
  }

  /** Resolves when the turn has ended in any way; never rejects. */
  async function generateChatReply(
    characterId: string | null = null,
    chatId: string = deps.openChatId.value,
    continueIndex?: number,
    regenerateIndex?: number,
  ): Promise<void> {
    const chat = findChat(chatId);
    if (!chat || session.isGenerating.peek()) return;
    if (ai.isAiTaskRunning.value || ai.isImageGenerating.value) {
      notices.showAiBusyNotice();
      return;
    }
    const request: ReplyRequest = { characterId, continueIndex, regenerateIndex };
    const kind = turnKind(request);
    const held = kind === "new" && chat.mode !== "free" && storyline.isStorylineUpdateDue(chat);
    storyline.clearStorylineNotices();
    heldReplyChatId.value = held ? chatId : "";
    session.isGenerating.value = true;
    const targetIndex = continueIndex ?? regenerateIndex;
    const bothTargets = continueIndex !== undefined && regenerateIndex !== undefined;
    const targetVariantId =
      targetIndex === undefined || bothTargets ? null : pinReplyTarget(chat, targetIndex);
    if (targetIndex !== undefined && targetVariantId === null) {
      session.isGenerating.value = false;
      return;
    }
    const plan = { chatId, kind, request, held, targetVariantId };
    const sources = startTurn(findChat(chatId) ?? chat, request, deps);
    // A turn asked for before its code is there waits for it, its generation already begun.
    await Promise.all([replyTurnCode.load(), deps.speech?.load()]);
    const turn = replyTurnCode.module.peek();
    if (turn === null) {
      session.endGeneration();
      heldReplyChatId.value = "";
      session.isGenerating.value = false;
      return;
    }
    await turn.runReplyTurn(plan, sources, deps, state);
  }

  /** Continue and regenerate need a ready server and an idle AI; the user is told otherwise. */
  function mayStartFromButton(): boolean {
    if (ai.koboldStatus.value !== "ready") {
      notices.showNotice(replyNotices(deps.language.value).startTextAiFirst);
      return false;
    }
    if (session.isGenerating.peek() || ai.isAiTaskRunning.value || ai.isImageGenerating.value) {
      notices.showAiBusyNotice();
      return false;
    }
    return true;
  }

  function openChat() {
    return findChat(deps.openChatId.value);
  }

  async function forceReply(): Promise<void> {
    const chat = openChat();
    await generateChatReply(chat ? currentGroupSpeaker(chat, deps.profiles.value) : null);
  }

  /** The continue button of the last message, when it is a reply. */
  async function continueReply(index: number): Promise<void> {
    const chat = openChat();
    const message = chat?.messages[index];
    if (!chat || index !== chat.messages.length - 1 || message?.role !== "ai") return;
    if (!mayStartFromButton()) return;
    deps.view?.clearContinuationHighlight();
    await generateChatReply(message.charId, chat.id, index);
  }

  /** The regenerate button of a reply; an earlier reply is regenerated in a new branch. */
  async function regenerateReply(index: number): Promise<void> {
    const chat = openChat();
    const message = chat?.messages[index];
    if (!chat || message?.role !== "ai") return;
    if (!mayStartFromButton()) return;
    deps.view?.clearContinuationHighlight();
    if (index === chat.messages.length - 1) {
      await generateChatReply(message.charId, chat.id, undefined, index);
      return;
    }
    const branchChatId = await deps.branches.openBranchThrough(chat.id, index);
    if (branchChatId === null) return;
    await generateChatReply(message.charId, branchChatId, undefined, index);
    await deps.branches.announceRegeneratedInBranch();
  }

  return {
    heldReplyChatId,
    generateChatReply,
    forceReply,
    continueReply,
    regenerateReply,
  };
}
