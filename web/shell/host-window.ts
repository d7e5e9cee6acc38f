import { invokeShell, onWindowEvent } from "./bridge";

export type WindowTheme = "light" | "dark";

/** Why the window is to close: the user asked, or the session ends and nobody can be asked. */
export type CloseRequest = "close" | "session-end";

/**
 * The page's own window. It starts hidden; the page shows it once it has painted. While a
 * close-request handler is registered, the window's close button and the end of the session only
 * tell the page, and the page closes the window itself with `destroy` when its quit sequence is
 * done; at the end of the session the host waits 5 s for that at most.
 */
export const appWindow = {
  show: () => invokeShell<null>("plugin:window|show"),
  setFocus: () => invokeShell<null>("plugin:window|set_focus"),
  setTheme: (theme: WindowTheme) => invokeShell<null>("plugin:window|set_theme", { theme }),
  setFullscreen: (fullscreen: boolean) =>
    invokeShell<null>("plugin:window|set_fullscreen", { fullscreen }),
  destroy: () => invokeShell<null>("plugin:window|destroy"),

  /** Registers `handler` for close requests; resolves with the function that removes it. */
  async onCloseRequested(handler: (request: CloseRequest) => void): Promise<() => Promise<void>> {
    const eventId = await invokeShell<number>("plugin:event|listen", {
      event: "close-requested",
    });
    const stopClose = onWindowEvent("close-requested", () => {
      handler("close");
    });
    const stopSessionEnd = onWindowEvent("session-end", () => {
      handler("session-end");
    });
    return async () => {
      stopClose();
      stopSessionEnd();
      await invokeShell<null>("plugin:event|unlisten", { event: "close-requested", eventId });
    };
  },
};
