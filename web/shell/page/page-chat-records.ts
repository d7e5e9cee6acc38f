import { signal, type ReadonlySignal } from "@preact/signals";
import {
  createBranchActions,
  createMessageDeleteActions,
  createMessageUndo,
  createVariantActions,
  type BranchManagerCells,
  type ChatActionDeps,
  type ChatStoryHooks,
  type UndoRecord,
} from "../../chat";
import type { AppDialogs } from "../dialogs";
import type { Language } from "../languages";
import type { AppState } from "../state";
import { storyHooks } from "../../story";

export interface PageChatRecordsDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogs;
  readonly isGenerating: ReadonlySignal<boolean>;
  readonly isAiTaskRunning: ReadonlySignal<boolean>;
  readonly showAiBusyNotice: () => void;
  /** The chat screen's editor: leaves editing, only for the listed messages when given. */
  readonly leaveEditing: (indexes?: readonly number[]) => void;
  readonly openContextChat: () => void;
}

/** The story rules in the interface language of each call, as the chat's records need them. */
export function currentStoryHooks(language: ReadonlySignal<Language>): ChatStoryHooks {
  const hooks = () => storyHooks(language.peek());
  return {
    loadStoryline: (value, messages) => hooks().loadStoryline(value, messages),
    loadCheckpointStoryline: (value, messages) => hooks().loadCheckpointStoryline(value, messages),
    settleStoryline: (state, messages) => hooks().settleStoryline(state, messages),
    copyStoryline: (state) => hooks().copyStoryline(state),
    recoverStoryline: (state, messages) => hooks().recoverStoryline(state, messages),
    normalizeLoreStates: (value) => hooks().normalizeLoreStates(value),
  };
}

/**
 * The open chat's record actions over the page's cells: branches and checkpoints, the
 * alternative replies, and deleting messages with the short chance to undo.
 */
export function createPageChatRecords(deps: PageChatRecordsDeps) {
  const { state } = deps;
  const actionDeps: ChatActionDeps = {
    chats: state.chats.chats,
    activeChatId: state.chats.activeChatId,
    chatMemory: state.chats.chatMemory,
    story: currentStoryHooks(state.shell.lang),
    language: state.shell.lang,
    dialogs: deps.dialogs,
    isGenerating: () => deps.isGenerating.peek(),
    isAiBusy: () => deps.isGenerating.peek() || deps.isAiTaskRunning.peek(),
    showBusyNotice: deps.showAiBusyNotice,
    leaveEditing: deps.leaveEditing,
    // Speech output does not exist in this version: there is nothing to stop.
    stopSpeech: () => undefined,
    openContextChat: deps.openContextChat,
    closeSelectionMenu: () => {
      state.layout.openSelectionMenu.value = null;
    },
  };
  const branchManager: BranchManagerCells = {
    open: signal(false),
    checkpointDraft: signal(""),
    status: signal(""),
  };
  const undoRecord = signal<UndoRecord | null>(null);
  const branches = createBranchActions(actionDeps, branchManager);
  const variants = createVariantActions(actionDeps, branches, branchManager);
  const deletes = createMessageDeleteActions(actionDeps, createMessageUndo(undoRecord));
  return { story: actionDeps.story, branches, variants, deletes, undoRecord };
}
