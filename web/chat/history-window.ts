import { estimateTokens } from "../ai";
import { recentWindowStart } from "../story";
import type { ChatMessage } from "../records";

// Which messages of the history go to the model. The reply's own tokens and a reserve on each
// side of the history are held back from the context; within the rest the newest messages win,
// and the chat's first message, which usually sets the scene, is always kept.

const HISTORY_RESERVE_TOKENS = 256;
const MIN_HISTORY_TOKENS = 256;
const MESSAGE_OVERHEAD_TOKENS = 8;

export function historyBudget(contextTokens: number, maxTokens: number, systemPrompt: string) {
  const room = contextTokens - maxTokens - estimateTokens(systemPrompt) - HISTORY_RESERVE_TOKENS;
  return Math.max(MIN_HISTORY_TOKENS, room);
}

/**
 * Where the history starts: a story that covers messages stands in for them, but never for the
 * newest twelve, which always go in full.
 */
export function historyWindowStart(
  history: readonly ChatMessage[],
  storyCoveredCount: number,
): number {
  return storyCoveredCount >= 1 ? Math.min(storyCoveredCount, recentWindowStart(history)) : 0;
}

/**
 * The non-system messages that fit the budget, in chat order: the first always, then the
 * newest backwards until one does not fit. The newest is taken even when it alone is too big.
 * `modelText` gives a message as the model will see it; its size is what counts.
 */
export function fitHistoryToBudget(
  messages: readonly ChatMessage[],
  budgetTokens: number,
  modelText: (message: ChatMessage) => string,
): ChatMessage[] {
  const candidates = messages.filter((message) => message.role !== "system");
  const [first] = candidates;
  if (!first || candidates.length === 1) return candidates;
  const cost = (message: ChatMessage) =>
    estimateTokens(modelText(message)) + MESSAGE_OVERHEAD_TOKENS;
  let used = cost(first);
  const taken: ChatMessage[] = [];
  for (let index = candidates.length - 1; index >= 1; index--) {
    const message = candidates[index] as ChatMessage;
    const next = used + cost(message);
    if (taken.length > 0 && next > budgetTokens) break;
    taken.push(message);
    used = next;
  }
  return [first, ...taken.reverse()];
}
