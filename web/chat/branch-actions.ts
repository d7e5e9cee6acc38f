import { now } from "../shell/clock";
import { fillPlaceholders } from "../shell/i18n";
import { branchManagerTexts } from "./branch-manager-texts";
import { branchTexts } from "./branch-texts";
import {
  branchStoryline,
  branchSuccessor,
  buildBranch,
  buildCheckpoint,
  checkpointName,
  cutBranchName,
  defaultBranchTitle,
  removeBranch,
} from "./branching";
import { isoNow, openChatOf, type ChatActionDeps } from "./chat-action-deps";
import {
  forgetChat,
  MAX_CHECKPOINTS_PER_CHAT,
  appendCheckpoint,
  updateChat,
  type Cell,
  type ChatCheckpoint,
  type ChatRecord,
  copyMessages,
} from "../records";

// Checkpoints and branches of the open chat, as the branch manager and the message buttons use
// them. A branch is a chat like any other; it only remembers where it came from.

export interface BranchManagerCells {
  open: Cell<boolean>;
  checkpointDraft: Cell<string>;
  status: Cell<string>;
}

export interface BranchActions {
  createBranch: (
    chat: ChatRecord,
    messages: ChatRecord["messages"],
    storyline: ChatRecord["storyline"],
    checkpointId?: string | null,
    title?: string,
  ) => ChatRecord;
  quickBranch: (messageIndex: number) => Promise<void>;
  createCheckpoint: () => void;
  deleteCheckpoint: (checkpointId: string) => Promise<void>;
  branchFromCheckpoint: (checkpointId: string) => void;
  openBranch: (chatId: string) => void;
  deleteBranch: (chatId: string) => Promise<void>;
  openBranchManager: () => void;
  closeBranchManager: () => void;
}

export function createBranchActions(
  deps: ChatActionDeps,
  manager: BranchManagerCells,
): BranchActions {
  const texts = () => branchTexts(deps.language.value);
  const showCheckpointLimit = () => {
    const text = fillPlaceholders(branchManagerTexts(deps.language.value).checkpointLimitReached, {
      count: MAX_CHECKPOINTS_PER_CHAT,
    });
    void deps.dialogs.showMessage(text, { title: texts().branchesAndCheckpoints });
  };

  const createBranch: BranchActions["createBranch"] = (
    chat,
    messages,
    storyline,
    checkpointId = null,
    title = "",
  ) => {
    const spec = { messages, storyline, checkpointId, title, at: isoNow(now()) };
    const branch = buildBranch(chat, spec, deps.chats.value, deps.language.value, deps.story);
    deps.chats.value = [...deps.chats.value, branch];
    deps.activeChatId.value = branch.id;
    deps.leaveEditing();
    return branch;
  };

  /** Adds a checkpoint to the chat; its id, or null when the chat has no room for one. */
  const storeCheckpoint = (
    chatId: string,
    name: string,
    content: Pick<ChatCheckpoint, "messages" | "storyline">,
  ): string | null => {
    let storedId: string | null = null;
    updateChat(
      deps.chats,
      chatId,
      (current) => {
        const checkpoint = buildCheckpoint(current, name, content, isoNow(now()), deps.story);
        if (appendCheckpoint(current, checkpoint)) storedId = checkpoint.id;
      },
      deps,
    );
    return storedId;
  };

  const closeBranchManager = () => {
    manager.open.value = false;
    manager.checkpointDraft.value = "";
    manager.status.value = "";
  };

  const findCheckpoint = (chat: ChatRecord | null, id: string): ChatCheckpoint | null =>
    chat?.checkpoints.find((checkpoint) => checkpoint.id === id) ?? null;

  return {
    createBranch,

    async quickBranch(messageIndex) {
      const chat = openChatOf(deps);
      if (!chat || messageIndex < 0 || messageIndex >= chat.messages.length) return;
      if (deps.isAiBusy()) {
        deps.showBusyNotice();
        return;
      }
      const fallback = defaultBranchTitle(chat, deps.chats.value, deps.language.value);
      const messages = copyMessages(chat.messages.slice(0, messageIndex + 1));
      const storyline = branchStoryline(chat, messages, deps.language.value);
      const answer = await deps.dialogs.showPrompt(texts().branchNamePrompt, fallback, {
        title: texts().branchesAndCheckpoints,
      });
      if (answer === null) return;
      const name = cutBranchName(answer) || fallback;
      const checkpointId = storeCheckpoint(chat.id, name, { messages, storyline });
      const source = deps.chats.value.find((current) => current.id === chat.id) ?? chat;
      createBranch(source, messages, storyline, checkpointId, name);
      manager.status.value = texts().newBranchOpened;
      // The branch stands on its own; only its checkpoint in the source had no room left.
      if (checkpointId === null) showCheckpointLimit();
    },

    createCheckpoint() {
      const chat = openChatOf(deps);
      if (!chat) return;
      if (chat.checkpoints.length >= MAX_CHECKPOINTS_PER_CHAT) {
        showCheckpointLimit();
        return;
      }
      const name = checkpointName(manager.checkpointDraft.value, chat, deps.language.value);
      if (storeCheckpoint(chat.id, name, chat) === null) return;
      manager.checkpointDraft.value = "";
      manager.status.value = texts().checkpointSaved;
    },

    async deleteCheckpoint(checkpointId) {
      const chat = openChatOf(deps);
      const checkpoint = findCheckpoint(chat, checkpointId);
      if (!chat || !checkpoint) return;
      const question = `${texts().deleteCheckpoint}: ${checkpoint.name}?`;
      if (!(await deps.dialogs.showConfirm(question))) return;
      updateChat(
        deps.chats,
        chat.id,
        (current) => {
          current.checkpoints = current.checkpoints.filter((entry) => entry.id !== checkpointId);
        },
        deps,
      );
    },

    branchFromCheckpoint(checkpointId) {
      const chat = openChatOf(deps);
      const checkpoint = findCheckpoint(chat, checkpointId);
      if (!chat || !checkpoint) return;
      if (deps.isAiBusy()) {
        deps.showBusyNotice();
        return;
      }
      const source: ChatRecord = {
        ...chat,
        sceneImage: checkpoint.sceneImage,
        activeLocationLoreId: checkpoint.activeLocationLoreId,
        loreEntryStates: checkpoint.loreEntryStates,
      };
      createBranch(source, checkpoint.messages, checkpoint.storyline, checkpoint.id);
      closeBranchManager();
      manager.status.value = texts().newBranchOpened;
    },

    openBranch(chatId) {
      if (!deps.chats.value.some((chat) => chat.id === chatId)) return;
      deps.activeChatId.value = chatId;
      closeBranchManager();
    },

    async deleteBranch(chatId) {
      const branch = deps.chats.value.find((chat) => chat.id === chatId);
      if (!branch?.branch) return;
      const confirmed = await deps.dialogs.showConfirm(texts().confirmDeleteBranch, {
        title: texts().branchesAndCheckpoints,
        kind: "warning",
      });
      const current = deps.chats.value.find((chat) => chat.id === chatId);
      if (!confirmed || !current) return;
      const successor = branchSuccessor(current, deps.chats.value);
      deps.chats.value = removeBranch(current, deps.chats.value, isoNow(now()));
      deps.chatMemory.value = forgetChat(deps.chatMemory.value, chatId);
      deps.leaveEditing();
      if (deps.activeChatId.value === chatId) {
        deps.activeChatId.value = successor?.id ?? "";
        if (!successor) deps.openContextChat();
      }
      manager.status.value = texts().branchDeleted;
    },

    openBranchManager() {
      if (!openChatOf(deps)) return;
      deps.closeSelectionMenu();
      manager.checkpointDraft.value = "";
      manager.status.value = "";
      manager.open.value = true;
    },

    closeBranchManager,
  };
}
