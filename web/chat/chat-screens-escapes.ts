import type { EscapeOrder } from "../shell/dialogs";
import type { ChatActions } from "./chat-actions";
import type { ChatViewCells } from "./chat-list-model";

/** Escape cancels the "new chat" and settings dialogs and closes the manager and the overview. */
export function registerChatEscapes(
  escapeOrder: EscapeOrder,
  cells: ChatViewCells,
  actions: ChatActions,
): () => void {
  const removals = [
    escapeOrder.register("newChat", {
      isOpen: () => cells.list.newChatDialogOpen.value,
      onEscape: actions.list.cancelNewChat,
    }),
    escapeOrder.register("freeChatSettings", {
      isOpen: () => cells.list.freeChatSettingsOpen.value,
      onEscape: actions.freeChatSettings.closeFreeChatSettings,
    }),
    escapeOrder.register("branchManager", {
      isOpen: () => cells.branchManager.open.value,
      onEscape: actions.branches.closeBranchManager,
    }),
    escapeOrder.register("chatOverview", {
      isOpen: () => cells.list.overviewOpen.value,
      onEscape: actions.overview.closeChatOverview,
    }),
  ];
  return () => {
    for (const remove of removals) remove();
  };
}
