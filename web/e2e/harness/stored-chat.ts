import { normalizeChat, type ChatMessage } from "../../records";
import { makeId } from "../../shell/ids";
import { chatRecordDeps, type AppState } from "../../app/state";

/**
 * The harness's stand-in for the chat list's creation: stores a new chat of the current
 * character and player holding `messages`, and makes it the open one, so the load can carry a
 * chat of the former single-chat format over.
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
