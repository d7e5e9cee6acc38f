import type { Cancel } from "../../shell/clock";
import type { CloseRequest } from "../../shell/host-window";

// What the start-up and the close use of the application window. The window's own module
// provides it and it is handed in, so this code runs against a fake in tests.

/** The application window as the page sees it. Every call settles once the host has acted. */
export interface AppWindow {
  /**
   * Routes the window's close requests (close button, system close, the end of the session) to
   * `handler` instead of closing; the page then decides whether and when to destroy the window.
   */
  onCloseRequested: (handler: (request: CloseRequest) => void) => Promise<Cancel>;
  destroy: () => Promise<void>;
  show: () => Promise<void>;
  setFocus: () => Promise<void>;
  setTheme: (theme: "light" | "dark") => Promise<void>;
  setFullscreen: (on: boolean) => Promise<void>;
}
