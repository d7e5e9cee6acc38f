import {
  BranchManagerDialog,
  ChatOverviewDialog,
  FreeChatSettingsDialog,
  NewChatDialog,
  type ChatScreensSources,
} from "../../chat";

/** The chat list's dialogs over the page: new chat, free-chat settings, branches, overview. */
export function ChatListLayer({ sources }: { sources: ChatScreensSources }) {
  return (
    <>
      <NewChatDialog sources={sources} />
      <FreeChatSettingsDialog sources={sources} />
      <BranchManagerDialog sources={sources} />
      <ChatOverviewDialog sources={sources} />
    </>
  );
}
