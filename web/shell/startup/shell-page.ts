import { createPersistence } from "../persistence";
import { createAppState, createInterfaceSetters, installStateRules } from "../state";
import { createQuit } from "./quit-app";
import { createStartup } from "./start-app";
import type { StartupHooks } from "./startup-hooks";

// The page put together: its state, the persistence of that state, and the start-up and close
// sequences, with the other features' calls handed in.

export interface ShellPageOptions {
  /** The status line before the load sets it: the base table's waiting text. */
  initialStatusLine: string;
}

export type ShellPage = ReturnType<typeof createShellPage>;

export function createShellPage(hooks: StartupHooks, options: ShellPageOptions) {
  const state = createAppState(options);
  const persistence = createPersistence({
    state,
    showMessage: hooks.dialogs.showMessage,
    buildUiResumeState: hooks.resume.buildUiResumeState,
  });
  const stopRules = installStateRules(state);
  const quit = createQuit(state, persistence, hooks);
  const startup = createStartup(state, persistence, hooks, quit.handleCloseRequest);

  return {
    state,
    persistence,
    setters: createInterfaceSetters(state),
    startApp: startup.startApp,
    stopApp: () => {
      startup.stopApp();
      stopRules();
    },
    revealWindow: startup.revealWindow,
    switchLanguage: startup.switchLanguage,
    quitApp: quit.quitApp,
  };
}
