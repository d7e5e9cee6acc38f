import type { SamplingChats } from "../../ai";
import { updateChat } from "../../records";
import { chatRecordDeps, type AppState } from "../state";

/** The stored chats as the AI control's sampling rules read and change them. */
export function samplingChats({ chats, shell, ai }: AppState): SamplingChats {
  return {
    openChat: chats.openChat,
    findChat: (id) => chats.chats.peek().find((chat) => chat.id === id) ?? null,
    updateChat: (id, change) =>
      updateChat(chats.chats, id, change, chatRecordDeps(shell.lang.peek(), ai.aiParams.peek())),
  };
}
