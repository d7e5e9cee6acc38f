import { CHAT_EMPTY_REPLY, CHAT_PRIVATE_CONTEXT_BLOCKED, replyNotices } from "./reply-texts";

// The user's text for a failed model request, stored in the chat as a system message. The
// known causes get a sentence that says what to do; anything else shows its own message.

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function aiErrorMessage(error: unknown, language: string): string {
  const texts = replyNotices(language);
  const message = messageOf(error);
  if (message === CHAT_PRIVATE_CONTEXT_BLOCKED) return texts.privateContextBlocked;
  if (message === CHAT_EMPTY_REPLY) return texts.emptyReply;
  const lower = message.toLowerCase();
  if (lower.includes("timed out")) return texts.timeout;
  if (lower.includes("failed to fetch") || lower.includes("networkerror")) {
    return texts.connectionLost;
  }
  return texts.aiError + (message === "" ? texts.unknownError : message);
}
