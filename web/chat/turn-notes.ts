import type { RequestMessage } from "../ai";
import { pick } from "../shell/languages";
import { messageSender, type PlayerDirectory } from "./chat-senders";
import type { ChatMessage, ChatRecord } from "../records";
import type { InputMode } from "./input-mode";
import { continueNote, TURN_NOTES } from "./turn-note-texts";

// The note that ends every request: whose turn it is and what to react to. Small models lose
// track of both over a long history; a note right before the reply keeps them in view.

export function buildTurnNote(speakerName: string, mode: InputMode, language: string): string {
  const texts = pick(TURN_NOTES, language);
  return mode === "strict" ? texts.strictTurn(speakerName) : texts.classicTurn(speakerName);
}

export interface SenderNoteContext {
  mode: InputMode;
  language: string;
  directory: PlayerDirectory;
}

/** The turn note that fits who wrote the last human turn: the player, a guest or the narrator. */
export function buildSenderTurnNote(
  chat: Pick<ChatRecord, "playerId">,
  lastUserMessage: ChatMessage | undefined,
  speakerName: string,
  context: SenderNoteContext,
): string {
  const texts = pick(TURN_NOTES, context.language);
  if (lastUserMessage?.senderKind === "narrator") return texts.afterNarrator(speakerName);
  if (lastUserMessage?.senderKind === "guest") {
    const guest = messageSender(chat, lastUserMessage, context.directory, context.language);
    return texts.afterGuest(speakerName, guest.name);
  }
  return buildTurnNote(speakerName, context.mode, context.language);
}

export function buildLatestTurnPriorityNote(language: string): string {
  return pick(TURN_NOTES, language).latestTurnPriority;
}

export function buildFreeChatContinueNote(language: string): string {
  return pick(TURN_NOTES, language).freeChatContinue;
}

export function buildContinueNote(speakerName: string): string {
  return continueNote(speakerName);
}

/**
 * The list with the note added. In the strict mode the note joins the last human turn, so the
 * model reads it as part of what it answers; a continuation ends with the model's own text,
 * and there, as in the classic mode and in free chats, the note is a turn of its own.
 */
export function appendTurnNote(
  messages: readonly RequestMessage[],
  note: string,
  isFreeChat: boolean,
  mode: InputMode,
): RequestMessage[] {
  const last = messages[messages.length - 1];
  if (!isFreeChat && mode === "strict" && last?.role === "user") {
    return [...messages.slice(0, -1), { role: "user", content: `${last.content}\n\n${note}` }];
  }
  return [...messages, { role: "user", content: note }];
}
