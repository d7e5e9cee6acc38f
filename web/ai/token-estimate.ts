// The character-based token estimate behind every prompt budget: about 3.5 UTF-16 code units
// per token, never less than one token.
import { isFiniteNumber, member } from "./json-access";

export type ChatRole = "system" | "user" | "assistant";

export interface RequestMessage {
  role: ChatRole;
  content: string;
}

const CHARS_PER_TOKEN = 3.5;
/** Role markers and separators that every message adds to the prompt. */
const MESSAGE_OVERHEAD = 8;

export function estimateTokens(text: string): number {
  return Math.max(1, Math.ceil(text.length / CHARS_PER_TOKEN));
}

export function estimateMessagesTokens(messages: readonly RequestMessage[]): number {
  let sum = 0;
  for (const message of messages) {
    sum += message.content.length + message.role.length + MESSAGE_OVERHEAD;
  }
  return Math.max(1, Math.ceil(sum / CHARS_PER_TOKEN));
}

const COUNT_FIELDS = ["value", "count", "token_count", "tokenCount"] as const;

/** The count of a token-count answer; null when the answer carries none. */
export function parseTokenCount(reply: unknown): number | null {
  for (const field of COUNT_FIELDS) {
    const value = member(reply, field);
    if (isFiniteNumber(value) && value >= 0) return Math.round(value);
  }
  const tokens = member(reply, "tokens");
  return Array.isArray(tokens) ? tokens.length : null;
}
