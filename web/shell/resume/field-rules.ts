import type { Language } from "../languages";
import { cutText, isObject, oneOf } from "../record-helpers";
import {
  LORE_WEB_LANGUAGES,
  RESUME_SETTINGS_SECTIONS,
  RESUME_VERSION,
  SELECTION_MENUS,
  WORKSPACE_NAMES,
  type ResumeScroll,
  type UiResumeState,
} from "./resume-record";

// One rule per field of the resume record: what a stored value must be and what it becomes
// otherwise. The same table checks a stored record at start-up and the record built for a save,
// so what is written is always what will be read back.

export interface ResumeRuleContext {
  /** The interface language, the default of the online lore's language filter. */
  readonly language: Language;
  /** The chat's own normaliser of free-chat settings. */
  readonly normalizeFreeChatSettings: (value: unknown) => object;
}

type FieldRule<T> = (value: unknown, context: ResumeRuleContext) => T;
type FieldRules = {
  readonly [K in Exclude<keyof UiResumeState, "version">]: FieldRule<UiResumeState[K]>;
};

const textOf = (value: unknown, maxLength: number): string =>
  typeof value === "string" ? cutText(value, maxLength) : "";
const text =
  (maxLength: number): FieldRule<string> =>
  (value) =>
    textOf(value, maxLength);
const id = text(180);
const flag: FieldRule<boolean> = (value) => Boolean(value);
const choice =
  <T extends string>(choices: readonly T[], fallback: T): FieldRule<T> =>
  (value) =>
    oneOf(choices, value, fallback);
const index: FieldRule<number> = (value) =>
  typeof value === "number" && Number.isInteger(value) ? value : -1;
const sender: FieldRule<string> = (value) => textOf(value, 240) || "player";

const offset = (value: unknown): number =>
  typeof value === "number" && Number.isFinite(value) ? Math.max(0, Math.round(value)) : 0;

function scroll(value: unknown): ResumeScroll {
  const stored = isObject(value) ? value : {};
  return {
    chat: offset(stored.chat),
    theater: offset(stored.theater),
    settings: offset(stored.settings),
    help: offset(stored.help),
  };
}

export const FIELD_RULES: FieldRules = {
  workspace: choice(WORKSPACE_NAMES, "chat"),
  activeTab: choice(["char", "player", "group", "lore"], "char"),
  activeChatContext: choice(["group", "free", "char"], "char"),
  activeCharacterId: id,
  activePlayerId: id,
  activeGroupId: id,
  activeChatId: id,
  activeSceneId: id,
  activeLoreId: id,
  activeTheaterSessionId: id,
  theaterView: choice(["stage", "setup"], "setup"),
  theaterSelectedCharacterId: id,
  theaterControlPanelCollapsed: flag,
  theaterCompactDirectorOpen: flag,
  activeSettingsSectionId: choice(RESUME_SETTINGS_SECTIONS, "settings-section-security"),
  loreWebOpen: flag,
  loreWebView: choice(["publish", "catalog"], "catalog"),
  loreWebSearch: text(500),
  loreWebLanguage: (value, context) => oneOf(LORE_WEB_LANGUAGES, value, context.language),
  chatOverviewScope: choice(["profile", "all"], "all"),
  chatOverviewSearch: text(500),
  chatOverviewSort: choice(["recent", "oldest", "title", "messages"], "recent"),
  chatOverviewTypeFilter: choice(["all", "single", "group", "free"], "all"),
  toolbarCategory: choice(["story", "output", "app"], "story"),
  toolbarMoreOpen: flag,
  openSelectionMenu: (value) => SELECTION_MENUS.find((menu) => menu === value) ?? null,
  userInput: text(100_000),
  editingIndex: index,
  editingChatId: id,
  editingText: text(100_000),
  theaterEditingMessageId: id,
  theaterEditingText: text(30_000),
  showLoreGenerator: flag,
  loreDraftText: text(40_000),
  showDraftGenerator: flag,
  sceneDraftText: text(40_000),
  sceneDraftMode: choice(["extreme", "standard"], "standard"),
  rewrittenText: text(100_000),
  loreRewrittenText: text(500_000),
  lorePreviewTargetId: id,
  storylineModalChatId: id,
  storylineDraft: text(120_000),
  promptTranslationInput: text(4_000),
  proofreaderSource: text(30_000),
  proofreaderResult: text(30_000),
  messageRewriteSource: text(30_000),
  messageRewriteResult: text(30_000),
  playerMessageInsertChatId: id,
  playerMessageInsertAfterIndex: index,
  playerMessageInsertText: text(100_000),
  messageSenderSelection: sender,
  playerMessageInsertSenderSelection: sender,
  newChatTitle: text(160),
  quoteValidationDraft: text(100_000),
  modelCatalogQuery: text(500),
  aiProfileModeDraft: choice(["manual", "automatic"], "automatic"),
  freeChatSettingsDraft: (value, context) => context.normalizeFreeChatSettings(value),
  scroll,
};

/** Every field of a record taken from loose values: each checked and cut by its rule. */
export function resumeRecordFrom(
  values: Readonly<Record<string, unknown>>,
  context: ResumeRuleContext,
): UiResumeState {
  const record: Record<string, unknown> = { version: RESUME_VERSION };
  for (const [field, rule] of Object.entries(FIELD_RULES) as [string, FieldRule<unknown>][]) {
    record[field] = rule(Object.hasOwn(values, field) ? values[field] : undefined, context);
  }
  return record as unknown as UiResumeState;
}

/**
 * The stored record checked and cut; none for empty text, text that is not JSON, a value that
 * is not an object and any other version, so that an unusable record is ignored as a whole.
 */
export function parseUiResumeState(
  stored: string | null,
  context: ResumeRuleContext,
): UiResumeState | null {
  if (!stored) return null;
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return null;
  }
  if (!isObject(value) || Array.isArray(value) || value.version !== RESUME_VERSION) return null;
  return resumeRecordFrom(value, context);
}

/** The record with every field at its default, for pages and tests that restore nothing. */
export function emptyUiResumeState(language: Language): UiResumeState {
  return resumeRecordFrom({}, { language, normalizeFreeChatSettings: () => ({}) });
}
