import { appWindow } from "../../shell/host-window";
import type { AppWindow } from "../startup";

/** The window module's calls as start-up and close use them. */
export function hostAppWindow(): AppWindow {
  return {
    async onCloseRequested(handler) {
      const stopListening = await appWindow.onCloseRequested(handler);
      // Called as the page goes away: a window that no longer answers is no fault of the page.
      return () => {
        stopListening().catch((error: unknown) => {
          console.error("Could not stop listening for close requests:", error);
        });
      };
    },
    destroy: async () => {
      await appWindow.destroy();
    },
    show: async () => {
      await appWindow.show();
    },
    setFocus: async () => {
      await appWindow.setFocus();
    },
    setTheme: async (theme) => {
      await appWindow.setTheme(theme);
    },
    setFullscreen: async (on) => {
      await appWindow.setFullscreen(on);
    },
  };
}
