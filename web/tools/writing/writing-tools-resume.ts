import { batch, type Signal } from "@preact/signals";
import { cutText, isObject, trimmedId } from "../../shell/record-helpers";
import { parseSceneDraftMode, type SceneDraftMode } from "../scene-lore-drafting/scene-tasks";

// The writing tools' texts in the saved view state: what the proofreader, the message rewrite,
// the insert dialog, the scene book's and the lore panel's generators held at the last save.
// The dialogs never reopen; the texts come back, capped.

export interface WritingToolsResume {
  proofreaderSource: string;
  proofreaderResult: string;
  messageRewriteSource: string;
  messageRewriteResult: string;
  playerMessageInsertChatId: string;
  playerMessageInsertAfterIndex: number;
  playerMessageInsertText: string;
  playerMessageInsertSenderSelection: string;
  rewrittenText: string;
  showDraftGenerator: boolean;
  sceneDraftText: string;
  sceneDraftMode: SceneDraftMode;
  showLoreGenerator: boolean;
  loreDraftText: string;
  loreRewrittenText: string;
  lorePreviewTargetId: string;
}

/** The cells the record is read from and written to, owned by the tools and their hosts. */
export type WritingToolsResumeCells = {
  readonly [K in keyof WritingToolsResume]: Signal<WritingToolsResume[K]>;
};

const TEXT_CAPS = {
  proofreaderSource: 30_000,
  proofreaderResult: 30_000,
  messageRewriteSource: 30_000,
  messageRewriteResult: 30_000,
  playerMessageInsertText: 100_000,
  playerMessageInsertSenderSelection: 240,
  rewrittenText: 100_000,
  sceneDraftText: 40_000,
  loreDraftText: 40_000,
  loreRewrittenText: 500_000,
} as const;

type CappedText = keyof typeof TEXT_CAPS;

function text(value: unknown, cap: number): string {
  return typeof value === "string" ? cutText(value, cap) : "";
}

/** The record as it is stored; every text already capped. */
export function readWritingToolsResume(stored: unknown): WritingToolsResume {
  const record = isObject(stored) ? stored : {};
  const capped = (key: CappedText) => text(record[key], TEXT_CAPS[key]);
  const index = record.playerMessageInsertAfterIndex;
  return {
    proofreaderSource: capped("proofreaderSource"),
    proofreaderResult: capped("proofreaderResult"),
    messageRewriteSource: capped("messageRewriteSource"),
    messageRewriteResult: capped("messageRewriteResult"),
    playerMessageInsertChatId: trimmedId(record.playerMessageInsertChatId) ?? "",
    playerMessageInsertAfterIndex:
      typeof index === "number" && Number.isInteger(index) ? index : -1,
    playerMessageInsertText: capped("playerMessageInsertText"),
    playerMessageInsertSenderSelection: capped("playerMessageInsertSenderSelection") || "player",
    rewrittenText: capped("rewrittenText"),
    showDraftGenerator: record.showDraftGenerator === true,
    sceneDraftText: capped("sceneDraftText"),
    sceneDraftMode: parseSceneDraftMode(record.sceneDraftMode),
    showLoreGenerator: record.showLoreGenerator === true,
    loreDraftText: capped("loreDraftText"),
    loreRewrittenText: capped("loreRewrittenText"),
    lorePreviewTargetId: trimmedId(record.lorePreviewTargetId) ?? "",
  };
}

/** The cells as they are now, capped as the record keeps them. */
export function collectWritingToolsResume(cells: WritingToolsResumeCells): WritingToolsResume {
  const current = Object.fromEntries(
    Object.entries(cells).map(([key, cell]) => [key, (cell as Signal<unknown>).peek()]),
  );
  return readWritingToolsResume(current);
}

/** What the rest of the restored view decides about the record's conditional fields. */
export interface WritingToolsRestoreContext {
  readonly chatExists: (chatId: string) => boolean;
  readonly loreEntryExists: (entryId: string) => boolean;
  /** The scene book comes back open. */
  readonly sceneBookRestored: boolean;
  /** The lorebook comes back open, without its online view. */
  readonly loreEditorRestored: boolean;
}

export function applyWritingToolsResume(
  cells: WritingToolsResumeCells,
  stored: unknown,
  context: WritingToolsRestoreContext,
): void {
  const record = readWritingToolsResume(stored);
  const insertChat = context.chatExists(record.playerMessageInsertChatId);
  const preview = context.loreEntryExists(record.lorePreviewTargetId);
  batch(() => {
    for (const key of Object.keys(TEXT_CAPS) as CappedText[]) cells[key].value = record[key];
    cells.sceneDraftMode.value = record.sceneDraftMode;
    cells.showDraftGenerator.value = record.showDraftGenerator && context.sceneBookRestored;
    cells.showLoreGenerator.value = record.showLoreGenerator && context.loreEditorRestored;
    if (insertChat) {
      cells.playerMessageInsertChatId.value = record.playerMessageInsertChatId;
      cells.playerMessageInsertAfterIndex.value = record.playerMessageInsertAfterIndex;
    }
    if (preview) {
      cells.lorePreviewTargetId.value = record.lorePreviewTargetId;
    } else {
      cells.loreRewrittenText.value = "";
    }
  });
}
