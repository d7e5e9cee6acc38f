import type { BaseStrings } from "../../shell/i18n";
import type { ChatMessage } from "../../records";

// Where the insert dialog puts a new player turn: after the message at an index, −1 for the very
// start; and how that place is named to the user.

const PREVIEW_CHARS = 90;

/** The given index, or the last message when none is given, kept inside −1 … last index. */
export function insertPosition(index: number | null, messageCount: number): number {
  const last = messageCount - 1;
  const wanted = index ?? last;
  return Math.min(Math.max(-1, Number.isInteger(wanted) ? wanted : last), last);
}

export function isAtEnd(position: number, messageCount: number): boolean {
  return position >= messageCount - 1;
}

/** The first characters of a text with its whitespace collapsed, with "…" when cut. */
export function previewText(text: string): string {
  const collapsed = text.replace(/\s+/g, " ").trim();
  return collapsed.length > PREVIEW_CHARS ? `${collapsed.slice(0, PREVIEW_CHARS)}…` : collapsed;
}

export function insertPositionText(
  position: number,
  messages: readonly ChatMessage[],
  senderName: (message: ChatMessage) => string,
  ui: BaseStrings,
): string {
  const message = messages[position];
  if (isAtEnd(position, messages.length) || !message) return ui.insertPlayerAtEnd;
  const name = message.role === "system" ? "System" : senderName(message);
  return `${ui.insertPlayerAfter}: ${name} – ${previewText(message.content)}`;
}
