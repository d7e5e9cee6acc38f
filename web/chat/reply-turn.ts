import { NO_MODEL_NAME, type OutputMeasure } from "../ai";
import { privacyNotice, type StorylineRunOutcome } from "../story";
import { aiErrorMessage } from "./ai-error-message";
import { type ChatMessage, type ChatRecord, updateChat, type Cell } from "../records";
import { assembleChatPrompt, type AssembledPrompt } from "./prompt-assembly";
import type { PrivacyMemo } from "./privacy-view";
import type { PromptSources, ReplyRequest } from "./prompt-sources";
import type { ReplyGenerationDeps } from "./reply-generation-deps";
import {
  addRegeneratedVariant,
  appendNewReply,
  mergeContinuationInto,
  type FinishedReply,
  type MergedReply,
  type StoreOutcome,
} from "./reply-storing";
import { replyNotices } from "./reply-texts";
import { requestAcceptedReply } from "./reply-tries";
import { buildStopStrings } from "./stop-strings";
import { formatTimestamp } from "../shell/i18n";

// One chat turn once it has been allowed to start: the generation session, the prompt, the
// tries, the stored result or the notice that says why there is none. The reply always goes
// into the chat it was asked for, also when another chat is open by then.

export type TurnKind = "new" | "continue" | "regenerate";

export interface TurnPlan {
  chatId: string;
  kind: TurnKind;
  request: ReplyRequest;
  /** The reply waits for a story update before it is stored. */
  held: boolean;
  /** The variant a continuation or regeneration was asked for; null for a new reply. */
  targetVariantId: string | null;
}

/** What the generator keeps across turns. */
export interface GeneratorState {
  /** The chat whose finished reply waits for its story update; "" when none. */
  heldReplyChatId: Cell<string>;
  privacyMemo: PrivacyMemo;
}

interface TurnEnd {
  stored: boolean;
  merged: MergedReply | null;
}

const MODEL_NAME_MAX_CHARS = 1_000;

function changeChat(deps: ReplyGenerationDeps, chatId: string, change: (chat: ChatRecord) => void) {
  return updateChat(deps.chats, chatId, change, deps);
}

function systemMessage(content: string, language: string): ChatMessage {
  return { role: "system", content, timestamp: formatTimestamp(language), charId: null };
}

function markStoryForRebuild(deps: ReplyGenerationDeps, chatId: string) {
  const notice = privacyNotice(deps.language.value);
  changeChat(deps, chatId, (chat) => {
    chat.storyline = { ...chat.storyline, needsRebuild: true, lastError: notice };
  });
}

function storeInto(chat: ChatRecord, plan: TurnPlan, reply: FinishedReply, language: string) {
  let outcome: StoreOutcome = "stored";
  let merged: MergedReply | null = null;
  if (plan.kind === "new") appendNewReply(chat, reply);
  else if (plan.kind === "regenerate" && plan.targetVariantId !== null) {
    outcome = addRegeneratedVariant(chat, plan.targetVariantId, reply);
  } else if (plan.targetVariantId !== null) {
    merged = mergeContinuationInto(chat, plan.targetVariantId, reply, language);
    outcome = merged ? "stored" : "target-gone";
  }
  if (outcome !== "stored") {
    const texts = replyNotices(language);
    const notice = outcome === "target-gone" ? texts.targetGone : texts.variantsFull;
    chat.messages.push(systemMessage(notice, language));
  }
  return { stored: outcome === "stored", merged };
}

function writeReply(
  plan: TurnPlan,
  content: string,
  generation: OutputMeasure,
  speakerId: string | null,
  deps: ReplyGenerationDeps,
): TurnEnd {
  const language = deps.language.value;
  const modelName = deps.ai.loadedModelName.value;
  const reply = { content, timestamp: formatTimestamp(language), generation, speakerId };
  let end: TurnEnd = { stored: false, merged: null };
  changeChat(deps, plan.chatId, (chat) => {
    if (modelName !== "" && modelName !== NO_MODEL_NAME) {
      chat.lastModelName = modelName.slice(0, MODEL_NAME_MAX_CHARS);
    }
    end = storeInto(chat, plan, reply, language);
  });
  return end;
}

/** Stores the reply; a held one only after the story update, whatever its outcome. */
async function storeReply(
  plan: TurnPlan,
  content: string,
  generation: OutputMeasure,
  prompt: AssembledPrompt,
  deps: ReplyGenerationDeps,
): Promise<TurnEnd> {
  const speakerId = prompt.speaker?.id ?? null;
  if (!plan.held) return writeReply(plan, content, generation, speakerId, deps);
  deps.ai.session.isGenerating.value = false;
  const outcome = await deps.storyline
    .runStorylineUpdate(plan.chatId, "auto", 1)
    .catch((): StorylineRunOutcome => "failed");
  const end = writeReply(plan, content, generation, speakerId, deps);
  // A run that did nothing (refused, nothing to summarise, cancelled) has nothing to report.
  if (outcome !== "nothing") {
    deps.storyline.showStorylineOutcome(plan.chatId, outcome === "updated");
  }
  return end;
}

function reportFailure(plan: TurnPlan, error: unknown, deps: ReplyGenerationDeps) {
  const language = deps.language.value;
  const failure = deps.ai.session.classifyFailure(error);
  let notice: string;
  if (failure.cancelled) {
    console.info("AI generation cancelled by user.");
    notice = replyNotices(language).cancelled;
  } else {
    console.error("AI generation failed:", failure.error);
    notice = aiErrorMessage(failure.error, language);
  }
  changeChat(deps, plan.chatId, (chat) => {
    chat.messages.push(systemMessage(notice, language));
  });
}

async function generateAndStore(
  plan: TurnPlan,
  sources: PromptSources,
  deps: ReplyGenerationDeps,
  state: GeneratorState,
  speechStarted: { value: boolean },
): Promise<TurnEnd> {
  const { session, client } = deps.ai;
  const { language } = sources.settings;
  const assembly = assembleChatPrompt(sources, plan.request, state.privacyMemo);
  if (!assembly.ok) throw new Error(assembly.error);
  const { prompt } = assembly;
  if (prompt.storylineLeaked) markStoryForRebuild(deps, plan.chatId);
  session.privateContextGuard.value = prompt.replyGuard.privateTexts.length > 0;
  const speaker = prompt.speaker;
  if (!session.privateContextGuard.peek() && !plan.held && speaker !== null) {
    speechStarted.value = deps.speech?.startSentenceStream(speaker) ?? false;
  }
  const { chat, profiles } = sources;
  const stop = buildStopStrings({
    chat,
    playerName: prompt.playerName,
    history: prompt.history,
    directory: { players: profiles.players, activePlayerId: profiles.activePlayerId },
    language,
    needsEndOfTurnStop: deps.ai.stopNeedsEot.value,
  });
  const reply = await requestAcceptedReply({
    session,
    client,
    prompt,
    stop,
    trueContextLength: deps.ai.trueContextLength.value,
    isContinuation: plan.kind === "continue",
    language,
  });
  const generation = await session.resolveGeneratedTokenCount(reply, prompt.params.max_tokens);
  if (speechStarted.value) await deps.speech?.finishSentenceStream();
  const end = await storeReply(plan, reply, generation, prompt, deps);
  if (end.stored && !speechStarted.value) deps.speech?.speakReply(reply, speaker);
  return end;
}

/** Runs a turn whose generation `startTurn` has begun with `sources`. */
export async function runReplyTurn(
  plan: TurnPlan,
  sources: PromptSources,
  deps: ReplyGenerationDeps,
  state: GeneratorState,
): Promise<void> {
  const { session } = deps.ai;
  const speechStarted = { value: false };
  let end: TurnEnd = { stored: false, merged: null };
  try {
    end = await generateAndStore(plan, sources, deps, state, speechStarted);
  } catch (error) {
    if (speechStarted.value) deps.speech?.stopSentenceStream();
    reportFailure(plan, error, deps);
  } finally {
    session.endGeneration();
    session.isGenerating.value = false;
    state.heldReplyChatId.value = "";
    deps.view?.endLiveScroll();
  }
  const { merged } = end;
  if (merged) {
    deps.view?.markContinuation(
      plan.chatId,
      merged.index,
      merged.additionOffset,
      merged.firstContinuation,
    );
  }
  if (end.stored && !plan.held) deps.storyline.scheduleStorylineUpdate(plan.chatId);
}
