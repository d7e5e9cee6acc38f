import { createBranchActions, type BranchManagerCells } from "./branch-actions";
import type { ChatActionDeps } from "./chat-action-deps";
import { createChatEditActions } from "./chat-edit-actions";
import { createChatListActions, type ChatListActions } from "./chat-list-actions";
import type { ChatListDeps } from "./chat-list-deps";
import { createChatOverviewActions } from "./chat-overview-actions";
import type { Cell } from "../records";
import { createFreeChatSettingsActions } from "./free-chat-settings-actions";
import { createMessageDeleteActions } from "./message-delete-actions";
import { createMessageUndo, type UndoRecord } from "./message-undo";
import { createVariantActions } from "./variant-actions";

// Every action on chats, wired to each other once: deleting a branch may open the selection's
// chat, and deleting a chat that is a branch deletes it as a branch.

export interface ChatActionCells {
  branchManager: BranchManagerCells;
  undoRecord: Cell<UndoRecord | null>;
}

export function createChatActions(deps: ChatListDeps, cells: ChatActionCells) {
  let list: ChatListActions | null = null;
  const actionDeps: ChatListDeps & ChatActionDeps = {
    ...deps,
    openContextChat: () => list?.openContextChat(),
  };
  list = createChatListActions(actionDeps);
  const branches = createBranchActions(actionDeps, cells.branchManager);
  return {
    list,
    edits: createChatEditActions(actionDeps, (chatId) => branches.deleteBranch(chatId)),
    branches,
    variants: createVariantActions(actionDeps, branches, cells.branchManager),
    deletes: createMessageDeleteActions(actionDeps, createMessageUndo(cells.undoRecord)),
    freeChatSettings: createFreeChatSettingsActions(actionDeps),
    overview: createChatOverviewActions(actionDeps),
  };
}

export type ChatActions = ReturnType<typeof createChatActions>;
