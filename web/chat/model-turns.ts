import type { RequestMessage } from "../ai";
import { messageSender, type PlayerDirectory } from "./chat-senders";
import type { ChatMessage, ChatRecord } from "./chat-types";
import type { InputMode } from "./input-mode";
import { stripMarkers } from "./markers";
import { renderPlayerTurnForModel } from "./turn-rendering";

// One history message as the model receives it. Roleplay turns of the player and of guests go
// through the input-mode rendering; replies and free-chat turns lose any stray markers.

export interface TurnContext {
  chat: Pick<ChatRecord, "playerId" | "mode">;
  mode: InputMode;
  language: string;
  directory: PlayerDirectory;
}

function rendersUserTurns(context: TurnContext): boolean {
  return context.chat.mode !== "free";
}

function renderedUserTurn(message: ChatMessage, context: TurnContext): string {
  const { chat, mode, language, directory } = context;
  if (message.senderKind !== "guest") {
    return renderPlayerTurnForModel(message.content, message, { mode, language });
  }
  const sender = messageSender(chat, message, directory, language);
  const guest = { name: sender.name, profilePrompt: sender.profilePrompt };
  return renderPlayerTurnForModel(message.content, message, { mode, language, guest });
}

/** What a message costs in the history budget: the text as rendered for the model. */
export function budgetedText(message: ChatMessage, context: TurnContext): string {
  return message.role === "user" && rendersUserTurns(context)
    ? renderedUserTurn(message, context)
    : message.content;
}

export function requestTurn(message: ChatMessage, context: TurnContext): RequestMessage {
  if (message.role !== "user") return { role: "assistant", content: stripMarkers(message.content) };
  const content = rendersUserTurns(context)
    ? renderedUserTurn(message, context)
    : stripMarkers(message.content);
  return { role: "user", content };
}
