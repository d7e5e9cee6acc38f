import { pick } from "../../shell/languages";
import type { CloseRequest } from "../../shell/host-window";
import type { Persistence } from "../persistence";
import type { AppState } from "../state";
import type { StartupHooks } from "./startup-hooks";
import { QUIT_STRINGS } from "./quit-strings";

// Quitting: ask, save everything (unless the load never finished or a first-start choice is
// pending), stop what is running, then destroy the window. A failed save keeps the window open
// with nothing stopped, so the user can export a backup and try again.
//
// The end of the session (the system shuts down, the user logs out, the process is told to end)
// takes the same way without the question, at once: nobody is there to answer, and the host
// gives the page 5 s. A failed save is only logged there; the window goes all the same.

export function createQuit(state: AppState, persistence: Persistence, hooks: StartupHooks) {
  const { shell } = state;

  /** Saves what is pending; false when the save failed and `onSaveFailure` kept the window. */
  async function saveAndClose(onSaveFailure: (error: unknown) => Promise<boolean>) {
    persistence.cancelPendingSave();
    if (persistence.canSave()) {
      try {
        await persistence.saveAllState();
      } catch (error) {
        if (!(await onSaveFailure(error))) return;
      }
    }
    hooks.ai.cancelGeneration();
    hooks.tools.stopTheater(false);
    hooks.tools.stopSpeech(false);
    await hooks.appWindow.destroy();
  }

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
      await saveAndClose(async (error) => {
        await persistence.reportSaveFailure(error);
        return false;
      });
    } catch (error) {
      console.error("Could not close ZANTO:", error);
      void hooks.dialogs.showMessage(strings.failed, { title: strings.title, kind: "error" });
    } finally {
      shell.isClosing.value = false;
    }
  }

  /** Also while the quit question is open: the session's end does not wait for its answer. */
  async function endSession(): Promise<void> {
    shell.isClosing.value = true;
    try {
      await saveAndClose((error) => {
        console.error("State save failed:", error);
        return Promise.resolve(true);
      });
    } catch (error) {
      console.error("Could not close ZANTO:", error);
    }
  }

  function destroyAtOnce(): void {
    hooks.appWindow.destroy().catch((error: unknown) => {
      console.error("Could not close ZANTO:", error);
    });
  }

  /**
   * A close request of the window, or the end of the session. Behind a blocking data-protection
   * screen nothing was loaded that could be saved, so the window goes at once; otherwise it is an
   * ordinary quit, or the end of the session's quit without the question.
   */
  function handleCloseRequest(request: CloseRequest): void {
    if (hooks.protection.isBlockingScreenOpen()) destroyAtOnce();
    else if (request === "session-end") void endSession();
    else void quitApp();
  }

  return { quitApp, handleCloseRequest };
}
