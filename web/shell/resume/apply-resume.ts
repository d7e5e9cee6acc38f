import type { MergedResumeAdapter, ResumeFieldCell, ResumeRecords } from "./resume-adapter";
import type { ResumeCellField, UiResumeState, WorkspaceName } from "./resume-record";
import { WORKSPACE_PRIORITY } from "./current-workspace";

// Writes a checked record into the features' cells, step by step, each condition asked of the
// cells as they stand at that step. A selection whose record is gone keeps what the load gave it.

const SELECTIONS = [
  ["activeCharacterId", "hasCharacter"],
  ["activePlayerId", "hasPlayer"],
  ["activeGroupId", "hasGroup"],
  ["activeChatId", "hasChat"],
  ["activeSceneId", "hasScene"],
  ["activeLoreId", "hasLoreEntry"],
  ["activeTheaterSessionId", "hasTheaterSession"],
] as const satisfies readonly (readonly [ResumeCellField, keyof ResumeRecords])[];

/** Written as they are, in this order. */
const DRAFTS_BEFORE_LORE_PREVIEW = [
  "activeSettingsSectionId",
  "loreWebView",
  "loreWebSearch",
  "loreWebLanguage",
  "chatOverviewScope",
  "chatOverviewSearch",
  "chatOverviewSort",
  "chatOverviewTypeFilter",
  "toolbarCategory",
  "toolbarMoreOpen",
  "openSelectionMenu",
  "userInput",
  "loreDraftText",
  "sceneDraftText",
  "sceneDraftMode",
  "rewrittenText",
] as const satisfies readonly ResumeCellField[];

const DRAFTS_AFTER_LORE_PREVIEW = [
  "storylineDraft",
  "promptTranslationInput",
  "proofreaderSource",
  "proofreaderResult",
  "messageRewriteSource",
  "messageRewriteResult",
  "playerMessageInsertText",
  "messageSenderSelection",
  "playerMessageInsertSenderSelection",
] as const satisfies readonly ResumeCellField[];

const DRAFTS_AFTER_SENDER = [
  "newChatTitle",
  "quoteValidationDraft",
  "modelCatalogQuery",
  "aiProfileModeDraft",
] as const satisfies readonly ResumeCellField[];

export function applyResumeRecord(
  record: UiResumeState,
  adapter: MergedResumeAdapter,
  normalizeFreeChatSettings: (value: unknown) => object,
): void {
  const { cells, records } = adapter;
  const put = <K extends ResumeCellField>(field: K, value: UiResumeState[K]) => {
    (cells[field] as ResumeFieldCell<UiResumeState[K]> | undefined)?.set(value);
  };
  const putAsStored = (field: ResumeCellField) => {
    (cells[field] as ResumeFieldCell<unknown> | undefined)?.set(record[field]);
  };
  const holds = (question: keyof ResumeRecords, id: string): boolean => {
    const ask = records[question] as ((value: string) => boolean) | undefined;
    return ask?.(id) ?? false;
  };

  // 1. The selections, each only when its record exists.
  for (const [field, question] of SELECTIONS) {
    if (holds(question, record[field])) put(field, record[field]);
  }

  // 2. The left panel, the chat context and the theater's stage.
  put("activeTab", record.activeTab);
  put("activeChatContext", record.activeChatContext);
  put("theaterView", record.theaterView);
  put(
    "theaterSelectedCharacterId",
    holds("hasCharacter", record.theaterSelectedCharacterId)
      ? record.theaterSelectedCharacterId
      : (records.firstCharacterId?.() ?? ""),
  );
  put("theaterControlPanelCollapsed", record.theaterControlPanelCollapsed);
  put(
    "theaterCompactDirectorOpen",
    record.theaterCompactDirectorOpen && record.theaterControlPanelCollapsed,
  );

  // 3. The filters and drafts.
  DRAFTS_BEFORE_LORE_PREVIEW.forEach(putAsStored);
  if (holds("hasLoreEntry", record.lorePreviewTargetId)) {
    put("loreRewrittenText", record.loreRewrittenText);
    put("lorePreviewTargetId", record.lorePreviewTargetId);
  }
  DRAFTS_AFTER_LORE_PREVIEW.forEach(putAsStored);
  // The sender belongs to the open chat: the restored chat keeps the restored sender.
  const openChatId = cells.activeChatId?.get();
  if (typeof openChatId === "string") cells.senderSelectionChatId?.set(openChatId);
  DRAFTS_AFTER_SENDER.forEach(putAsStored);
  put("freeChatSettingsDraft", normalizeFreeChatSettings(record.freeChatSettingsDraft));

  // 4. The edits, checked against the records now selected.
  const editedCount = records.chatMessageCount?.(record.editingChatId) ?? null;
  if (editedCount !== null && record.editingIndex >= 0 && record.editingIndex < editedCount) {
    put("editingIndex", record.editingIndex);
    put("editingChatId", record.editingChatId);
    put("editingText", record.editingText);
  }
  if (records.openTheaterSessionHasMessage?.(record.theaterEditingMessageId)) {
    put("theaterEditingMessageId", record.theaterEditingMessageId);
    put("theaterEditingText", record.theaterEditingText);
  }
  if (holds("hasChat", record.playerMessageInsertChatId)) {
    put("playerMessageInsertChatId", record.playerMessageInsertChatId);
    put("playerMessageInsertAfterIndex", record.playerMessageInsertAfterIndex);
  }
  if (holds("hasChat", record.storylineModalChatId)) {
    put("storylineModalChatId", record.storylineModalChatId);
  }

  // 5. One workspace in front at most; one that cannot open leaves the chat there.
  const workspace = openableWorkspace(record, adapter);
  for (const name of WORKSPACE_PRIORITY) adapter.workspaces[name]?.set(name === workspace);

  // 6. The lorebook's and the scene book's inner views.
  const loreWebOpen = workspace === "lore-book" && record.loreWebOpen;
  put("loreWebOpen", loreWebOpen);
  put("showLoreGenerator", workspace === "lore-book" && !loreWebOpen && record.showLoreGenerator);
  put("showDraftGenerator", workspace === "scene-book" && record.showDraftGenerator);

  // 7. Dialogs over the chat and running work never come back; their texts stay restored.
  for (const close of adapter.closeUnrestored) close();
}

function openableWorkspace(record: UiResumeState, adapter: MergedResumeAdapter): WorkspaceName {
  const stored = record.workspace;
  if (stored === "chat" || !adapter.workspaces[stored]) return "chat";
  const { records, cells } = adapter;
  switch (stored) {
    case "prompt-editor":
      return editedProfileExists(record, records) ? stored : "chat";
    case "theater":
      return records.isTheaterSessionOpen?.() ? stored : "chat";
    case "storyline":
      return isFilled(cells.storylineModalChatId?.get()) ? stored : "chat";
    case "free-chat-settings":
      return records.isOpenChatFree?.() ? stored : "chat";
    default:
      return stored;
  }
}

const isFilled = (value: unknown) => typeof value === "string" && value !== "";

/** The profile editor reopens on the profile the left panel's tab selects, while it exists. */
function editedProfileExists(record: UiResumeState, records: Partial<ResumeRecords>): boolean {
  switch (record.activeTab) {
    case "char":
      return records.hasCharacter?.(record.activeCharacterId) ?? false;
    case "player":
      return records.hasPlayer?.(record.activePlayerId) ?? false;
    case "group":
      return records.hasGroup?.(record.activeGroupId) ?? false;
    case "lore":
      return false;
  }
}
