// Reading a chat-completion answer or one event of a completion stream. Every field is
// optional: KoboldCpp builds differ in what they send.
import { isFiniteNumber, path } from "./json-access";

export const FINISH_REASON_MAX_LENGTH = 64;

export interface CompletionUsage {
  /** The server's own count of generated tokens, when it sent one. */
  completionTokens: number | null;
  /** The trimmed finish reason, at most 64 characters, when it sent a non-blank one. */
  finishReason: string | null;
}

export function readUsage(reply: unknown): CompletionUsage {
  const tokens = path(reply, "usage", "completion_tokens");
  const firstChoiceReason = path(reply, "choices", 0, "finish_reason");
  const reason =
    firstChoiceReason === undefined || firstChoiceReason === null
      ? path(reply, "finish_reason")
      : firstChoiceReason;
  const trimmed = typeof reason === "string" ? reason.trim() : "";
  return {
    completionTokens: isFiniteNumber(tokens) ? Math.max(0, Math.round(tokens)) : null,
    finishReason: trimmed ? trimmed.slice(0, FINISH_REASON_MAX_LENGTH) : null,
  };
}

/** `choices[0].message.content`, else `choices[0].text`, else the empty text. */
export function completionText(reply: unknown): string {
  const content = path(reply, "choices", 0, "message", "content");
  if (typeof content === "string") return content;
  const text = path(reply, "choices", 0, "text");
  return typeof text === "string" ? text : "";
}

/** The text carried by one stream event; `message.content` counts only before any text came. */
export function streamEventText(event: unknown, nothingReceivedYet: boolean): string {
  const choice = path(event, "choices", 0);
  const delta = path(choice, "delta", "content");
  if (typeof delta === "string") return delta;
  const text = path(choice, "text");
  if (typeof text === "string") return text;
  if (!nothingReceivedYet) return "";
  const content = path(choice, "message", "content");
  return typeof content === "string" ? content : "";
}
