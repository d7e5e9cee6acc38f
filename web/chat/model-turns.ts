import type { RequestMessage } from "../ai";
import { messageSender, type PlayerDirectory } from "./chat-senders";
import { type ChatMessage, type ChatRecord, stripMarkers } from "../records";
import type { InputMode } from "./input-mode";
import { renderPlayerTurnForModel } from "./turn-rendering";

// One history message as the model receives it. Roleplay turns of the player and of guests go
// through the input-mode rendering; replies and free-chat turns lose any stray markers.

export interface TurnContext {
  chat: Pick<ChatRecord, "playerId" | "mode">;
  mode: InputMode;
  language: string;
  directory: PlayerDirectory;
}

export interface TurnRenderer {
  /** What a message costs in the history budget: the text as rendered for the model. */
  budgetedText: (message: ChatMessage) => string;
  requestTurn: (message: ChatMessage) => RequestMessage;
}

/** Renders each human turn once per request: it is measured first and then sent. */
export function createTurnRenderer(context: TurnContext): TurnRenderer {
  const { chat, mode, language, directory } = context;
  const rendersUserTurns = chat.mode !== "free";
  const rendered = new Map<ChatMessage, string>();

  function render(message: ChatMessage): string {
    let text = rendered.get(message);
    if (text === undefined) {
      const guest =
        message.senderKind === "guest" ? messageSender(chat, message, directory, language) : null;
      text = renderPlayerTurnForModel(message.content, message, {
        mode,
        language,
        ...(guest ? { guest: { name: guest.name, profilePrompt: guest.profilePrompt } } : {}),
      });
      rendered.set(message, text);
    }
    return text;
  }

  return {
    budgetedText: (message) =>
      message.role === "user" && rendersUserTurns ? render(message) : message.content,
    requestTurn: (message) => {
      if (message.role !== "user") {
        return { role: "assistant", content: stripMarkers(message.content) };
      }
      return {
        role: "user",
        content: rendersUserTurns ? render(message) : stripMarkers(message.content),
      };
    },
  };
}
