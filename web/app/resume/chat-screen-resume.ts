import type { ChatScreen } from "../../chat";
import type { ResumeAdapter } from "../../shell/resume";
import { signalCell } from "./signal-cell";

// The chat screen's drafts: the typed input, the message being edited, the insert dialog's and
// the quotation check's texts, and the message list's offset. The two dialogs themselves are
// flags of the page's state and close with the others.

export function chatScreenResume(screen: ChatScreen): ResumeAdapter {
  const { composer, editing, insert, quotes, scroll } = screen;
  return {
    cells: {
      userInput: signalCell(composer.userInput),
      editingIndex: signalCell(editing.editingIndex),
      editingChatId: signalCell(editing.editingChatId),
      editingText: signalCell(editing.editingText),
      playerMessageInsertChatId: signalCell(insert.chatId),
      playerMessageInsertAfterIndex: signalCell(insert.afterIndex),
      playerMessageInsertText: signalCell(insert.text),
      playerMessageInsertSenderSelection: signalCell(insert.selection),
      quoteValidationDraft: signalCell(quotes.draft),
    },
    scroll: {
      chat: { offset: scroll.scrollOffset, restore: scroll.restoreOffset },
    },
    afterViewRestored: () => {
      screen.scheduleInputResize();
    },
  };
}
