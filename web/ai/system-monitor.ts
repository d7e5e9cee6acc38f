// The system monitor workspace: open and closed by its flag, which the view state remembers.
import type { Signal } from "@preact/signals";
import type { OverlayEscapeHandler } from "../shell/dialogs";

export interface SystemMonitorDeps {
  systemMonitorOpen: Signal<boolean>;
  /** Runs the change and saves all state at once. */
  commitAndSave: (change: () => void) => Promise<void>;
  openHelp: (section: string) => void;
}

export const SYSTEM_MONITOR_HELP_SECTION = "section-7";

export type SystemMonitor = ReturnType<typeof createSystemMonitor>;

export function createSystemMonitor(deps: SystemMonitorDeps) {
  function openSystemMonitor() {
    deps.systemMonitorOpen.value = true;
  }

  function closeSystemMonitor(): Promise<void> {
    return deps.commitAndSave(() => {
      deps.systemMonitorOpen.value = false;
    });
  }

  const escapeHandler: OverlayEscapeHandler = {
    isOpen: () => deps.systemMonitorOpen.peek(),
    onEscape: () => void closeSystemMonitor(),
  };

  return {
    systemMonitorOpen: deps.systemMonitorOpen,
    openSystemMonitor,
    closeSystemMonitor,
    /** The help closes the monitor itself. */
    openMonitorHelp: () => {
      deps.openHelp(SYSTEM_MONITOR_HELP_SECTION);
    },
    escapeHandler,
  };
}
