import type { Cancel } from "../clock";

// What the start-up and the close use of the window and of the dialog service. Both are
// provided by their own modules and handed in, so this code runs against fakes in tests.

/** The application window as the page sees it. Every call settles once the host has acted. */
export interface AppWindow {
  /**
   * Routes the window's close requests (close button, system close) to `handler` instead of
   * closing; the page then decides whether and when to destroy the window.
   */
  onCloseRequested: (handler: () => void) => Promise<Cancel>;
  destroy: () => Promise<void>;
  show: () => Promise<void>;
  setFocus: () => Promise<void>;
  setTheme: (theme: "light" | "dark") => Promise<void>;
  setFullscreen: (on: boolean) => Promise<void>;
}

export type DialogKind = "info" | "warning" | "error";

export interface DialogOptions {
  title?: string;
  kind?: DialogKind;
  okLabel?: string;
  cancelLabel?: string;
}

/** The page's only message, yes/no and text boxes; queued, one at a time, never rejecting. */
export interface AppDialogs {
  showMessage: (text: string, options?: DialogOptions) => Promise<void>;
  showConfirm: (text: string, options?: DialogOptions) => Promise<boolean>;
  showPrompt: (
    text: string,
    initialValue?: string,
    options?: DialogOptions,
  ) => Promise<string | null>;
}
