import type { WorkspaceFlagName, WorkspaceName } from "./resume-record";

// Which workspace is in front when several flags are set: the first open one in this order.

export const WORKSPACE_PRIORITY: readonly WorkspaceFlagName[] = [
  "chat-overview",
  "help",
  "storyline",
  "free-chat-settings",
  "theater",
  "lore-book",
  "scene-book",
  "prompt-editor",
  "tts",
  "sd",
  "ai-config",
  "system-monitor",
  "settings",
];

export function currentWorkspace(isOpen: (name: WorkspaceFlagName) => boolean): WorkspaceName {
  return WORKSPACE_PRIORITY.find(isOpen) ?? "chat";
}
