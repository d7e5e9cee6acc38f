import { signal } from "@preact/signals";
import type { ResponseDisplayMode } from "../../ai";
import type { InputMode } from "../../chat";
import type { Language } from "../languages";
import {
  DEFAULT_ACCENT_COLOR,
  DEFAULT_AUTO_LOCK_MINUTES,
  DEFAULT_CHAT_FONT,
  type ChatControlLayout,
  type ToolbarLayout,
  type UiScaleMode,
} from "./setting-parsers";

// The shell's own cells: language, load and close flags, appearance, layout and the full-window
// workspaces.

export function createShellCells(initialStatusLine: string) {
  return {
    lang: signal<Language>("de"),
    /** False until the start-up load finished without a fatal error; never true after one. */
    stateLoaded: signal(false),
    languagePickerOpen: signal(false),
    /** The stored input mode was missing or invalid; the choice is shown once the picker closes. */
    inputModeSetupPending: signal(false),
    isClosing: signal(false),
    statusLine: signal(initialStatusLine),
    securityAutoLockMinutes: signal(DEFAULT_AUTO_LOCK_MINUTES),
  };
}

export function createAppearanceCells() {
  return {
    isLightMode: signal(false),
    uiScaleMode: signal<UiScaleMode>("auto"),
    accentColor: signal(DEFAULT_ACCENT_COLOR),
    chatFont: signal(DEFAULT_CHAT_FONT),
    isFullscreen: signal(false),
    fullscreenSwitching: signal(false),
    viewportWidth: signal(1920),
    viewportHeight: signal(1080),
    systemScale: signal(1),
  };
}

export type CompactMenu = "story" | "media" | "more" | "tools";

export function createLayoutCells() {
  return {
    spellcheckEnabled: signal(true),
    showWindowsVoiceTypingButton: signal(false),
    responseDisplayMode: signal<ResponseDisplayMode>("live"),
    playerInputMode: signal<InputMode>("strict"),
    showPlayerInputModeHint: signal(true),
    quoteValidationEnabled: signal(true),
    toolbarLayout: signal<ToolbarLayout>("classic"),
    toolbarCategory: signal("story"),
    toolbarMoreOpen: signal(false),
    chatControlLayout: signal<ChatControlLayout>("classic"),
    openCompactMenu: signal<CompactMenu | null>(null),
    openSelectionMenu: signal<string | null>(null),
    isLeftPanelVisible: signal(true),
    isRightPanelVisible: signal(true),
    isChatControlsVisible: signal(true),
    isMessageSenderBarVisible: signal(true),
  };
}

/** One flag per full-window view; all start closed. Opening or closing one is saved. */
export function createWorkspaceCells() {
  return {
    settingsOpen: signal(false),
    promptEditorOpen: signal(false),
    systemMonitorOpen: signal(false),
    aiConfigOpen: signal(false),
    sceneBookOpen: signal(false),
    theaterOpen: signal(false),
    loreBookOpen: signal(false),
    loreWebOpen: signal(false),
    imageDialogOpen: signal(false),
    ttsSettingsOpen: signal(false),
    helpOpen: signal(false),
    storylineOpen: signal(false),
    freeChatSettingsOpen: signal(false),
    chatOverviewOpen: signal(false),
  };
}

/** One flag per dialog over the chat; all start closed. */
export function createDialogFlagCells() {
  return {
    newChatDialogOpen: signal(false),
    quoteValidationOpen: signal(false),
    imagePromptTranslatorOpen: signal(false),
    proofreaderOpen: signal(false),
    draftEnhancerOpen: signal(false),
    messageRewriteOpen: signal(false),
    insertPlayerMessageOpen: signal(false),
  };
}

export type ShellCells = ReturnType<typeof createShellCells>;
export type AppearanceCells = ReturnType<typeof createAppearanceCells>;
export type LayoutCells = ReturnType<typeof createLayoutCells>;
export type WorkspaceCells = ReturnType<typeof createWorkspaceCells>;
export type DialogFlagCells = ReturnType<typeof createDialogFlagCells>;
