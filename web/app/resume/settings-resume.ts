import type { ResumeAdapter } from "../../shell/resume";
import type { SettingsDialogModel } from "../settings";
import { signalCell } from "./signal-cell";

// The settings dialog: its highlighted section and its body's offset. Opened again after a
// restart, it shows the Windows unlock status as fresh as opening it by hand does.

export function settingsResume(
  dialog: SettingsDialogModel,
  loadWindowsUnlockStatus: () => void,
): ResumeAdapter {
  const body = () => dialog.settingsBody.current;
  return {
    cells: {
      activeSettingsSectionId: signalCell(dialog.activeSettingsSectionId),
    },
    scroll: {
      settings: {
        offset: () => body()?.scrollTop ?? null,
        restore: (top) => {
          const element = body();
          if (element) element.scrollTop = top;
        },
      },
    },
    afterViewRestored: () => {
      if (dialog.settingsOpen.peek()) loadWindowsUnlockStatus();
    },
  };
}
