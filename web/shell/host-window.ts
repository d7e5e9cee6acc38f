import { invokeShell, onWindowEvent } from "./bridge";

export type WindowTheme = "light" | "dark";

/**
 * The page's own window. It starts hidden; the page shows it once it has painted. While a
 * close-request handler is registered, the window's close button only tells the page, and the
 * page closes the window itself with `destroy` when its quit sequence is done.
 */
export const appWindow = {
  show: () => invokeShell<null>("plugin:window|show"),
  setFocus: () => invokeShell<null>("plugin:window|set_focus"),
  setTheme: (theme: WindowTheme) => invokeShell<null>("plugin:window|set_theme", { theme }),
  setFullscreen: (fullscreen: boolean) =>
    invokeShell<null>("plugin:window|set_fullscreen", { fullscreen }),
  destroy: () => invokeShell<null>("plugin:window|destroy"),

  /** Registers `handler` for close requests; resolves with the function that removes it. */
  async onCloseRequested(handler: () => void): Promise<() => Promise<void>> {
    const eventId = await invokeShell<number>("plugin:event|listen", {
      event: "close-requested",
    });
    const stopListening = onWindowEvent("close-requested", handler);
    return async () => {
      stopListening();
      await invokeShell<null>("plugin:event|unlisten", { event: "close-requested", eventId });
    };
  },
};
