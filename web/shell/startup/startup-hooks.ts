import type { ChatMessage } from "../../chat";
import type { Cancel } from "../clock";
import type { Language } from "../languages";
import type { UiResumeState } from "../state";
import type { AppDialogs, AppWindow } from "./host";

// The calls that start-up and close make into other features. Each group is provided by the
// feature that owns it and handed in when the page is put together.

export interface LanguageHooks {
  /** Shows the first-start language picker and resolves with the user's choice. */
  chooseLanguage: () => Promise<Language>;
  /** The status line's text for the text-AI server's state, in the current language. */
  serverStatusText: () => string;
  /** Starts repairing mis-decoded text on the page; the returned function stops it. */
  installTextRepair: () => Cancel;
}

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
  buildUiResumeState: () => UiResumeState;
  applyUiResumeState: (resume: UiResumeState) => void;
  restoreResumeScroll: (resume: UiResumeState) => Promise<void>;
}

export interface AiHooks {
  detectHardwareAtStartup: () => Promise<void>;
  /** One round of the health poll; never fails. */
  pollHealth: () => Promise<void>;
  cancelGeneration: () => void;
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
