import type { Persistence } from "../persistence";
import { createInterfaceSetters, installStateRules, type AppState } from "../state";
import { createQuit } from "./quit-app";
import { createStartup } from "./start-app";
import type { StartupHooks } from "./startup-hooks";

// The page's life: its state rules, the start-up and close sequences and the shell's setters,
// over the state and its persistence, with the other features' calls handed in.

export type ShellPage = ReturnType<typeof createShellPage>;

export function createShellPage(state: AppState, persistence: Persistence, hooks: StartupHooks) {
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
    quitApp: quit.quitApp,
  };
}
