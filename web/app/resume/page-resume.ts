import type { AiModel } from "../../ai";
import type { ChatScreen, ChatViewCells } from "../../chat";
import { normalizeFreeChatSettings } from "../../records";
import { createUiResume, type ResumeAdapter } from "../../shell/resume";
import type { SettingsDialogModel } from "../settings";
import type { AppState } from "../state";
import { aiResume } from "./ai-resume";
import { chatListResume } from "./chat-list-resume";
import { chatScreenResume } from "./chat-screen-resume";
import { recordsResume } from "./records-resume";
import { settingsResume } from "./settings-resume";
import { workspacesResume } from "./workspaces-resume";

// The resume record over the page's features, one adapter each. A feature that joins the page
// hands its adapter in `more`.

export interface PageResumeDeps {
  readonly state: AppState;
  readonly ai: AiModel;
  readonly chatScreen: ChatScreen;
  readonly chatListCells: ChatViewCells["list"];
  readonly settingsDialog: SettingsDialogModel;
  readonly loadWindowsUnlockStatus: () => void;
  readonly more?: readonly ResumeAdapter[];
}

const afterRender = () =>
  new Promise<void>((resolve) => {
    setTimeout(resolve, 0);
  });
const nextFrame = () =>
  new Promise<void>((resolve) => {
    requestAnimationFrame(() => {
      resolve();
    });
  });

export function createPageResume(deps: PageResumeDeps) {
  const { state } = deps;
  return createUiResume({
    adapters: [
      recordsResume(state),
      workspacesResume(state),
      chatListResume(deps.chatListCells),
      chatScreenResume(deps.chatScreen),
      aiResume(deps.ai),
      settingsResume(deps.settingsDialog, deps.loadWindowsUnlockStatus),
      ...(deps.more ?? []),
    ],
    language: () => state.shell.lang.peek(),
    normalizeFreeChatSettings,
    afterRender,
    nextFrame,
  });
}
