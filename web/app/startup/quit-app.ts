import { pick } from "../../shell/languages";
import type { Persistence } from "../persistence";
import type { AppState } from "../state";
import type { StartupHooks } from "./startup-hooks";
import { QUIT_STRINGS } from "./quit-strings";

// Quitting: ask, save everything (unless the load never finished or a first-start choice is
// pending), stop what is running, then destroy the window. A failed save keeps the window open
// with nothing stopped, so the user can export a backup and try again.

export function createQuit(state: AppState, persistence: Persistence, hooks: StartupHooks) {
  const { shell } = state;

  async function quitApp(): Promise<void> {
    if (shell.isClosing.peek()) return;
    shell.isClosing.value = true;
    const strings = pick(QUIT_STRINGS, shell.lang.peek());
    try {
      const confirmed = await hooks.dialogs.showConfirm(strings.message, {
        title: strings.title,
        kind: "warning",
        okLabel: strings.confirm,
        cancelLabel: strings.cancel,
      });
      if (!confirmed) return;
      persistence.cancelPendingSave();
      if (persistence.canSave()) {
        try {
          await persistence.saveAllState();
        } catch (error) {
          await persistence.reportSaveFailure(error);
          return;
        }
      }
      hooks.ai.cancelGeneration();
      hooks.tools.stopTheater(false);
      hooks.tools.stopSpeech(false);
      await hooks.appWindow.destroy();
    } catch (error) {
      console.error("Could not close ZANTO:", error);
      void hooks.dialogs.showMessage(strings.failed, { title: strings.title, kind: "error" });
    } finally {
      shell.isClosing.value = false;
    }
  }

  /**
   * A close request of the window. Behind a blocking data-protection screen nothing was loaded
   * that could be saved, so the window goes at once; otherwise it is an ordinary quit.
   */
  function handleCloseRequest(): void {
    if (!hooks.protection.isBlockingScreenOpen()) {
      void quitApp();
      return;
    }
    hooks.appWindow.destroy().catch((error: unknown) => {
      console.error("Could not close ZANTO:", error);
    });
  }

  return { quitApp, handleCloseRequest };
}
