import type { EscapeOrder } from "../../shell/dialogs";
import type { ChatScreen } from "./chat-screen-model";

/**
 * The chat screen's two dialogs in the page's Escape order: the quotation question is answered
 * with nothing (the turn stays in the input), the insert dialog closes. Returns the undo.
 */
export function registerChatScreenEscapes(escapeOrder: EscapeOrder, screen: ChatScreen) {
  const { cells } = screen.deps;
  const undoQuotes = escapeOrder.register("quoteValidation", {
    isOpen: () => cells.quoteValidationOpen.peek(),
    onEscape: screen.quotes.cancel,
  });
  const undoInsert = escapeOrder.register("insertPlayerMessage", {
    isOpen: () => cells.insertPlayerMessageOpen.peek(),
    onEscape: screen.insert.closeInsertPlayerMessage,
  });
  return () => {
    undoQuotes();
    undoInsert();
  };
}
