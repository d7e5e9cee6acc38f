import type { Language } from "../languages";

// The view the page reopens with: one record, stored as JSON under its own protected key with
// every save, read once at start-up. Its field order is the stored order.

export const RESUME_VERSION = 1;

export const WORKSPACE_NAMES = [
  "chat",
  "theater",
  "settings",
  "prompt-editor",
  "system-monitor",
  "ai-config",
  "scene-book",
  "lore-book",
  "sd",
  "tts",
  "help",
  "storyline",
  "free-chat-settings",
  "chat-overview",
] as const;

export type WorkspaceName = (typeof WORKSPACE_NAMES)[number];
/** Every workspace but the chat has its own open flag. */
export type WorkspaceFlagName = Exclude<WorkspaceName, "chat">;

export const RESUME_SETTINGS_SECTIONS = [
  "settings-section-security",
  "settings-section-backup",
  "settings-section-ai",
  "settings-section-input",
  "settings-section-storyline",
  "settings-section-toolbar",
  "settings-section-appearance",
] as const;

export const LORE_WEB_LANGUAGES = [
  "all",
  "de",
  "en",
  "fr",
  "es",
  "it",
  "pl",
  "nl",
  "mul",
  "und",
] as const;

export const SELECTION_MENUS = ["char", "player", "group", "chat"] as const;

export type ScrollArea = "chat" | "theater" | "settings" | "help";
export type ResumeScroll = Readonly<Record<ScrollArea, number>>;
export const SCROLL_AREAS: readonly ScrollArea[] = ["chat", "theater", "settings", "help"];

export interface UiResumeState {
  readonly version: typeof RESUME_VERSION;
  readonly workspace: WorkspaceName;
  readonly activeTab: "char" | "player" | "group" | "lore";
  readonly activeChatContext: "char" | "group" | "free";
  readonly activeCharacterId: string;
  readonly activePlayerId: string;
  readonly activeGroupId: string;
  readonly activeChatId: string;
  readonly activeSceneId: string;
  readonly activeLoreId: string;
  readonly activeTheaterSessionId: string;
  readonly theaterView: "stage" | "setup";
  readonly theaterSelectedCharacterId: string;
  readonly theaterControlPanelCollapsed: boolean;
  readonly theaterCompactDirectorOpen: boolean;
  readonly activeSettingsSectionId: (typeof RESUME_SETTINGS_SECTIONS)[number];
  readonly loreWebOpen: boolean;
  readonly loreWebView: "publish" | "catalog";
  readonly loreWebSearch: string;
  readonly loreWebLanguage: (typeof LORE_WEB_LANGUAGES)[number] | Language;
  readonly chatOverviewScope: "profile" | "all";
  readonly chatOverviewSearch: string;
  readonly chatOverviewSort: "recent" | "oldest" | "title" | "messages";
  readonly chatOverviewTypeFilter: "all" | "single" | "group" | "free";
  readonly toolbarCategory: "story" | "output" | "app";
  readonly toolbarMoreOpen: boolean;
  readonly openSelectionMenu: (typeof SELECTION_MENUS)[number] | null;
  readonly userInput: string;
  readonly editingIndex: number;
  readonly editingChatId: string;
  readonly editingText: string;
  readonly theaterEditingMessageId: string;
  readonly theaterEditingText: string;
  readonly showLoreGenerator: boolean;
  readonly loreDraftText: string;
  readonly showDraftGenerator: boolean;
  readonly sceneDraftText: string;
  readonly sceneDraftMode: "extreme" | "standard";
  readonly rewrittenText: string;
  readonly loreRewrittenText: string;
  readonly lorePreviewTargetId: string;
  readonly storylineModalChatId: string;
  readonly storylineDraft: string;
  readonly promptTranslationInput: string;
  readonly proofreaderSource: string;
  readonly proofreaderResult: string;
  readonly messageRewriteSource: string;
  readonly messageRewriteResult: string;
  readonly playerMessageInsertChatId: string;
  readonly playerMessageInsertAfterIndex: number;
  readonly playerMessageInsertText: string;
  readonly messageSenderSelection: string;
  readonly playerMessageInsertSenderSelection: string;
  readonly newChatTitle: string;
  readonly quoteValidationDraft: string;
  readonly modelCatalogQuery: string;
  readonly aiProfileModeDraft: "manual" | "automatic";
  /** The free-chat settings record, as the chat's own normaliser returns it. */
  readonly freeChatSettingsDraft: object;
  readonly scroll: ResumeScroll;
}

/** The fields that a feature's cell holds: all but the version, the workspace and the scroll. */
export type ResumeCellField = Exclude<keyof UiResumeState, "version" | "workspace" | "scroll">;
