// Reading a chat-completion answer or one event of a completion stream. Every field is
// optional: KoboldCpp builds differ in what they send.
import { isFiniteNumber, member } from "./json-access";

export const FINISH_REASON_MAX_LENGTH = 64;

export interface CompletionUsage {
  /** The server's own count of generated tokens, when it sent one. */
  completionTokens: number | null;
  /** The trimmed finish reason, at most 64 characters, when it sent a non-blank one. */
  finishReason: string | null;
}

/** `choices[0]` of an answer or event. */
export function firstChoice(reply: unknown): unknown {
  return member(member(reply, "choices"), 0);
}

export function readUsage(reply: unknown): CompletionUsage {
  const tokens = member(member(reply, "usage"), "completion_tokens");
  const firstChoiceReason = member(firstChoice(reply), "finish_reason");
  const reason =
    firstChoiceReason === undefined || firstChoiceReason === null
      ? member(reply, "finish_reason")
      : firstChoiceReason;
  const trimmed = typeof reason === "string" ? reason.trim() : "";
  return {
    completionTokens: isFiniteNumber(tokens) ? Math.max(0, Math.round(tokens)) : null,
    finishReason: trimmed ? trimmed.slice(0, FINISH_REASON_MAX_LENGTH) : null,
  };
}

/** `choices[0].message.content`, else `choices[0].text`, else the empty text. */
export function completionText(reply: unknown): string {
  const choice = firstChoice(reply);
  const content = member(member(choice, "message"), "content");
  if (typeof content === "string") return content;
  const text = member(choice, "text");
  return typeof text === "string" ? text : "";
}

/** The text carried by one stream event; `message.content` counts only before any text came. */
export function streamEventText(event: unknown, nothingReceivedYet: boolean): string {
  const choice = firstChoice(event);
  const delta = member(member(choice, "delta"), "content");
  if (typeof delta === "string") return delta;
  const text = member(choice, "text");
  if (typeof text === "string") return text;
  if (!nothingReceivedYet) return "";
  const content = member(member(choice, "message"), "content");
  return typeof content === "string" ? content : "";
}
