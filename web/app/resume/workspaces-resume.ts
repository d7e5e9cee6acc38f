import type { ResumeAdapter } from "../../shell/resume";
import type { AppState } from "../state";
import { signalCell } from "./signal-cell";

// The shell's own workspaces, and the dialogs over the chat that a restart never reopens. The
// features' workspaces come with their adapters; one whose view the page lacks gets no flag:
// restoring it leaves the chat in front.

export function workspacesResume({ workspaces, dialogFlags }: AppState): ResumeAdapter {
  return {
    workspaces: {
      settings: signalCell(workspaces.settingsOpen),
      "system-monitor": signalCell(workspaces.systemMonitorOpen),
      "ai-config": signalCell(workspaces.aiConfigOpen),
      tts: signalCell(workspaces.ttsSettingsOpen),
      help: signalCell(workspaces.helpOpen),
      "free-chat-settings": signalCell(workspaces.freeChatSettingsOpen),
      "chat-overview": signalCell(workspaces.chatOverviewOpen),
    },
    closeUnrestored: () => {
      for (const open of Object.values(dialogFlags)) open.value = false;
    },
  };
}
