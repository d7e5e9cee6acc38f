import type { ResumeAdapter } from "../../shell/resume";
import type { AppState } from "../state";
import { signalCell } from "./signal-cell";

// The selections of the loaded records, the lookups the restoring rules ask of them, and the
// left panel's and tool bar's choices: all cells of the page's own state.

const hasId = (list: readonly { id: string }[], id: string) =>
  id !== "" && list.some((record) => record.id === id);

export function recordsResume(state: AppState): ResumeAdapter {
  const { profiles, chats, story, tools, layout } = state;
  const chatOf = (id: string) => chats.chats.peek().find((chat) => chat.id === id);
  const openTheaterSession = () =>
    tools.theaterSessions
      .peek()
      .find((session) => session.id === tools.activeTheaterSessionId.peek());
  return {
    cells: {
      activeCharacterId: signalCell(profiles.activeCharacterId),
      activePlayerId: signalCell(profiles.activePlayerId),
      activeGroupId: signalCell(profiles.activeGroupId),
      activeChatId: signalCell(chats.activeChatId),
      activeSceneId: signalCell(story.activeSceneId),
      activeLoreId: signalCell(story.activeLoreId),
      activeTheaterSessionId: signalCell(tools.activeTheaterSessionId),
      activeTab: signalCell(profiles.activeTab),
      activeChatContext: signalCell(profiles.activeChatContext),
      toolbarCategory: signalCell(layout.toolbarCategory),
      toolbarMoreOpen: signalCell(layout.toolbarMoreOpen),
      openSelectionMenu: signalCell(layout.openSelectionMenu),
      messageSenderSelection: signalCell(chats.messageSenderSelection),
      senderSelectionChatId: signalCell(chats.senderSelectionChatId),
    },
    records: {
      hasCharacter: (id) => hasId(profiles.characters.peek(), id),
      hasPlayer: (id) => hasId(profiles.players.peek(), id),
      hasGroup: (id) => hasId(profiles.groups.peek(), id),
      hasChat: (id) => hasId(chats.chats.peek(), id),
      hasScene: (id) => hasId(story.sceneBook.peek(), id),
      hasLoreEntry: (id) => hasId(story.lorebook.peek(), id),
      hasTheaterSession: (id) => hasId(tools.theaterSessions.peek(), id),
      firstCharacterId: () => profiles.characters.peek()[0]?.id ?? "",
      chatMessageCount: (id) => (id === "" ? null : (chatOf(id)?.messages.length ?? null)),
      isOpenChatFree: () => chatOf(chats.activeChatId.peek())?.mode === "free",
      isTheaterSessionOpen: () => openTheaterSession() !== undefined,
      openTheaterSessionHasMessage: (messageId) =>
        hasId(openTheaterSession()?.messages ?? [], messageId),
    },
  };
}
