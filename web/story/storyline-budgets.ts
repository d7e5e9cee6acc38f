import { chatContextLimit, defaultAiParams, normalizeAiParams, type AiParams } from "../ai";
import type { ChatMessage, ChatRecord, DetailLevel } from "../records";

// How much of the model's context the story memory may use. Every figure is the character-based
// token estimate, so it can be computed while assembling a prompt without asking the server.

/** The newest non-system messages that are always sent in full and never summarised. */
export const RECENT_MESSAGE_WINDOW = 12;
export const STORY_SECTION_MAX_CHARS = 60_000;
export const STORY_SECTION_MAX_TOKENS = 4_200;

/** What a chat's own sampling values are completed from and limited by. */
export interface ContextLimits {
  /** The global sampling values, the defaults for a chat's missing or bad fields. */
  globalParams: AiParams;
  /** The context the running server reports; 0 when unknown. */
  trueContextLength: number;
}

type ChatParams = Pick<ChatRecord, "aiParams">;

/** The context window a chat's requests work with. */
export function effectiveContextTokens(
  chat: ChatParams | null | undefined,
  limits: ContextLimits,
): number {
  if (!chat) return defaultAiParams().context_tokens;
  const params = normalizeAiParams(chat.aiParams, limits.globalParams);
  return chatContextLimit(params.context_tokens, limits.trueContextLength);
}

/** The most a stored story may take of the context. */
export function storyTokenReserve(chat: ChatParams | null | undefined, limits: ContextLimits) {
  return Math.max(420, Math.floor(effectiveContextTokens(chat, limits) * 0.28));
}

const SUMMARY_MAX_TOKENS: Record<DetailLevel, number> = {
  compact: 600,
  balanced: 950,
  detailed: 1_500,
};

const SUMMARY_TARGET_WORDS: Record<DetailLevel, number> = {
  compact: 220,
  balanced: 420,
  detailed: 700,
};

export function summaryMaxTokens(
  detailLevel: DetailLevel,
  chat: ChatParams | null | undefined,
  limits: ContextLimits,
): number {
  return Math.min(SUMMARY_MAX_TOKENS[detailLevel], storyTokenReserve(chat, limits));
}

/** The length guideline of a story text, in words. */
export function summaryTargetWords(
  detailLevel: DetailLevel,
  chat: ChatParams | null | undefined,
  limits: ContextLimits,
): number {
  const fromTokens = Math.floor(summaryMaxTokens(detailLevel, chat, limits) * 0.68);
  return Math.min(SUMMARY_TARGET_WORDS[detailLevel], Math.max(180, fromTokens));
}

/** The most section text one summary request may carry. */
export function sectionTokenBudget(
  chat: ChatParams | null | undefined,
  limits: ContextLimits,
): number {
  const room = effectiveContextTokens(chat, limits) - 1_350;
  return Math.max(600, Math.min(STORY_SECTION_MAX_TOKENS, room));
}

/**
 * The index of the first message of the recent window: the newest twelve non-system messages
 * lie at or after it. `extra` counts messages that will be added before the story is next used,
 * so a reply held back for an update already takes its place in the window.
 */
export function recentWindowStart(
  messages: readonly Pick<ChatMessage, "role">[],
  extra = 0,
): number {
  let count = Math.max(0, Math.round(extra));
  if (count >= RECENT_MESSAGE_WINDOW) return messages.length;
  for (let index = messages.length - 1; index >= 0; index--) {
    if (messages[index]?.role === "system") continue;
    count += 1;
    if (count === RECENT_MESSAGE_WINDOW) return index;
  }
  return 0;
}
