import { normalizeAiParams } from "../../ai";
import { storyHooks } from "../../story";
import type { AppDialogs } from "../../shell/dialogs";
import { createBranchActions, type BranchManagerCells } from "../branch-actions";
import type { ChatActionDeps } from "../chat-action-deps";
import {
  type ChatRecordDeps,
  normalizeChat,
  type ChatMessage,
  type ChatRecord,
} from "../../records";
import { createMessageDeleteActions } from "../message-delete-actions";
import { createMessageUndo, type UndoRecord } from "../message-undo";
import { createVariantActions } from "../variant-actions";

// Chats and actions over plain holders, with dialogs that answer as the test scripts them.

const recordDeps: ChatRecordDeps = {
  story: storyHooks("de"),
  normalizeParams: (value) => normalizeAiParams(value),
  matchingPresetId: () => null,
};

export function testChat(id: string, fields: Record<string, unknown> = {}): ChatRecord {
  const record = normalizeChat(
    { id, title: "Abend", playerId: "p", charId: "c", ...fields },
    recordDeps,
  );
  if (!record) throw new Error("chat refused");
  return record;
}

export function said(content: string, role: ChatMessage["role"] = "user"): ChatMessage {
  return { role, content, charId: role === "ai" ? "c" : null };
}

export function withVariants(contents: string[], active: number): ChatMessage {
  const variants = contents.map((content, index) => ({ id: `v${index}`, content, charId: "c" }));
  return {
    role: "ai",
    content: contents[active] ?? "",
    charId: "c",
    variants,
    activeVariantId: `v${active}`,
  };
}

export function createHarness(chats: ChatRecord[], openId = chats[0]?.id ?? "") {
  const answers = { confirm: true, prompt: null as string | null };
  const shown: string[] = [];
  const dialogs: AppDialogs = {
    showMessage: (message) => {
      shown.push(message);
      return Promise.resolve();
    },
    showConfirm: () => Promise.resolve(answers.confirm),
    showPrompt: (_message, initial = "") =>
      Promise.resolve(answers.prompt === null ? initial : answers.prompt),
  };
  const busy = { generating: false, aiTask: false };
  const calls: string[] = [];
  const deps: ChatActionDeps = {
    chats: { value: chats },
    activeChatId: { value: openId },
    chatMemory: { value: {} },
    story: recordDeps.story,
    language: { value: "de" },
    dialogs,
    isGenerating: () => busy.generating,
    isAiBusy: () => busy.generating || busy.aiTask,
    showBusyNotice: () => calls.push("busy"),
    leaveEditing: () => calls.push("leaveEditing"),
    stopSpeech: () => calls.push("stopSpeech"),
    openContextChat: () => calls.push("openContextChat"),
    closeSelectionMenu: () => calls.push("closeSelectionMenu"),
  };
  const manager: BranchManagerCells = {
    open: { value: false },
    checkpointDraft: { value: "" },
    status: { value: "" },
  };
  const undoRecord: { value: UndoRecord | null } = { value: null };
  const branches = createBranchActions(deps, manager);
  return {
    deps,
    answers,
    busy,
    shown,
    calls,
    manager,
    undoRecord,
    branches,
    variants: createVariantActions(deps, branches, manager),
    deletes: createMessageDeleteActions(deps, createMessageUndo(undoRecord)),
    chat: (id: string) => deps.chats.value.find((chat) => chat.id === id),
    open: () => deps.chats.value.find((chat) => chat.id === deps.activeChatId.value),
  };
}
