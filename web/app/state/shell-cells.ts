import { signal } from "@preact/signals";
import type { Language } from "../../shell/languages";
import { DEFAULT_AUTO_LOCK_MINUTES } from "./setting-parsers";

// The shell's own cells: language, load and close flags and the full-window workspaces.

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
export type WorkspaceCells = ReturnType<typeof createWorkspaceCells>;
export type DialogFlagCells = ReturnType<typeof createDialogFlagCells>;
