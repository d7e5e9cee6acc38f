import type { AiHooks } from "../../ai";
import type { ChatMessage } from "../../records";
import type { AppDialogs } from "../../shell/dialogs";
import type { LanguageChoice } from "../../shell/i18n";
import type { UiResumeState } from "../state";
import type { AppWindow } from "./host";

// The calls that start-up and close make into other features. Each group is provided by the
// feature that owns it and handed in when the page is put together.

/**
 * The loading of the stored language's texts, the renaming of the default profiles and the
 * status line's text, in the current language.
 */
export type LanguageHooks = Pick<
  LanguageChoice,
  "loadTexts" | "renameDefaultProfiles" | "serverStatusText"
>;

export interface ViewportHooks {
  measureViewport: () => void;
  handleViewportResize: () => void;
}

export interface ProtectionHooks {
  /** Passes the data-protection gate; false when it failed and showed its own fatal screen. */
  checkDataProtectionAtStartup: () => Promise<boolean>;
  /** Opens the blocking fatal screen with this text. */
  showFatalScreen: (text: string) => void;
  /** Whether a blocking data-protection screen (unlock, offer, fatal) is open. */
  isBlockingScreenOpen: () => boolean;
}

export interface ChatHooks {
  /** Creates a chat for the current selection holding `messages`, and opens it. */
  createChat: (messages: ChatMessage[]) => void;
  /** Opens (or creates) the chat of the current selection. */
  openContextChat: () => void;
}

export interface ResumeHooks {
  parseUiResumeState: (text: string | null) => UiResumeState | null;
  applyUiResumeState: (resume: UiResumeState) => void;
  restoreResumeScroll: (resume: UiResumeState) => Promise<void>;
}

export interface ToolHooks {
  stopTheater: (showStatus: boolean) => void;
  stopSpeech: (showStatus: boolean) => void;
}

export interface StartupHooks {
  appWindow: AppWindow;
  dialogs: AppDialogs;
  language: LanguageHooks;
  viewport: ViewportHooks;
  protection: ProtectionHooks;
  chat: ChatHooks;
  resume: ResumeHooks;
  ai: AiHooks;
  tools: ToolHooks;
  restartAutoLockTimer: () => void;
  /**
   * Stops what the features run on their own when the page goes away: their timers and
   * pending frames, running requests, a pending quote question, the density attribute.
   */
  disposeFeatures: () => void;
}
