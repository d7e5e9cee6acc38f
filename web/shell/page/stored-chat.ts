import { normalizeChat, type ChatMessage } from "../../chat";
import { makeId } from "../ids";
import { chatRecordDeps, type AppState } from "../state";

/**
 * Stores a new chat of the current character and player holding `messages`, and makes it the
 * open one. The load uses it to carry a chat of the former single-chat format over; the record
 * must land in the list, or the next save would leave it behind for good.
 */
export function addStoredChat(state: AppState, messages: ChatMessage[]): void {
  const { profiles, chats, ai, shell } = state;
  const chat = normalizeChat(
    {
      id: makeId("chat"),
      charId: profiles.activeCharacterId.peek(),
      playerId: profiles.activePlayerId.peek(),
      messages,
    },
    chatRecordDeps(shell.lang.peek(), ai.aiParams.peek()),
  );
  if (!chat) return;
  chats.chats.value = [...chats.chats.peek(), chat];
  chats.activeChatId.value = chat.id;
}
