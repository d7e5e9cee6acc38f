import { EOT_STOP_STRING } from "../ai";
import { messageSender, type PlayerDirectory } from "./chat-senders";
import type { ChatMessage, ChatRecord } from "../records";

// Where the model must stop: before it starts writing a human's turn. Every human name in the
// scene, the player's and each guest's, ends the reply at the start of a line of theirs.

export interface StopContext {
  chat: Pick<ChatRecord, "mode" | "playerId">;
  playerName: string;
  history: readonly ChatMessage[];
  directory: PlayerDirectory;
  language: string;
  /** The running chat template ends a turn with the Llama 3 marker, or it is unknown. */
  needsEndOfTurnStop: boolean;
}

function humanNames(context: StopContext): string[] {
  const { chat, history, directory, language } = context;
  const guests = history
    .filter((message) => message.role === "user" && message.senderKind === "guest")
    .map((message) => messageSender(chat, message, directory, language).name);
  const names = [context.playerName, ...guests].map((name) => name.trim());
  return [...new Set(names.filter((name) => name !== ""))];
}

export function buildStopStrings(context: StopContext): string[] {
  const endOfTurn = context.needsEndOfTurnStop ? [EOT_STOP_STRING] : [];
  if (context.chat.mode === "free") return endOfTurn;
  const byName = humanNames(context).flatMap((name) => [`\n${name}:`, `${name}:`, `\n*${name}`]);
  return [...byName, "\nSpieler:", ...endOfTurn];
}
