// The AI control's screens over the page's state: the server control with its start-up hooks,
// the system monitor and the AI configuration, each a workspace the Escape order can close.
import type { ReadonlySignal, Signal } from "@preact/signals";
import type { AppDialogs, EscapeOrder } from "../shell/dialogs";
import { createAiConfig } from "./ai-config";
import type { AiModel } from "./ai-model";
import { aiStartupHooks } from "./ai-startup";
import { nativeKoboldCommands } from "./kobold-commands";
import type { HelperServers } from "./helper-server-probes";
import type { SamplingChats } from "./sampling-model";
import { createServerControl } from "./server-control";
import type { FileDialogOptions } from "./server-dialogs";
import { createSystemMonitor } from "./system-monitor";

export interface AiScreensDeps {
  language: ReadonlySignal<string>;
  statusLine: Signal<string>;
  koboldCppPath: Signal<string>;
  modelDirectory: Signal<string>;
  systemMonitorOpen: Signal<boolean>;
  aiConfigOpen: Signal<boolean>;
  chats: Pick<SamplingChats, "openChat" | "updateChat">;
  /** The open chat's title, or null with no chat open. */
  openChatTitle: ReadonlySignal<string | null>;
  isImageGenerating: ReadonlySignal<boolean>;
  dialogs: AppDialogs;
  openFileDialog: (options: FileDialogOptions) => Promise<string | null>;
  helperServers: HelperServers;
  saveSetting: (key: string, value: string) => Promise<void>;
  commitAndSave: (change: () => void) => Promise<void>;
  openHelp: (section: string) => void;
}

export type AiScreens = ReturnType<typeof createAiScreens>;

export function createAiScreens(ai: AiModel, deps: AiScreensDeps) {
  const control = createServerControl(ai, {
    language: deps.language,
    statusLine: deps.statusLine,
    koboldCppPath: deps.koboldCppPath,
    modelDirectory: deps.modelDirectory,
    chats: deps.chats,
    isImageGenerating: deps.isImageGenerating,
    commands: nativeKoboldCommands,
    dialogs: { ...deps.dialogs, openFileDialog: deps.openFileDialog },
    helperServers: deps.helperServers,
    saveSetting: deps.saveSetting,
  });
  const monitor = createSystemMonitor({
    systemMonitorOpen: deps.systemMonitorOpen,
    commitAndSave: deps.commitAndSave,
    openHelp: deps.openHelp,
  });
  const config = createAiConfig({
    language: deps.language,
    aiConfigOpen: deps.aiConfigOpen,
    chats: deps.chats,
    openChatTitle: deps.openChatTitle,
    sampling: ai.sampling,
    loadedModel: ai.loadedModel,
    templates: ai.templates,
    koboldStatus: ai.koboldStatus,
    koboldCppPath: deps.koboldCppPath,
    koboldInspection: control.koboldInspection,
    checkKoboldExecutable: control.checkKoboldExecutable,
    validateChatAdapterFile: nativeKoboldCommands.validateChatAdapterFile,
    showMessage: deps.dialogs.showMessage,
    commitAndSave: deps.commitAndSave,
    openHelp: deps.openHelp,
  });

  return {
    control,
    monitor,
    config,
    startupHooks: aiStartupHooks(ai, control),
    /** The two workspaces in the page's Escape order; returns the undo. */
    registerEscapes(escapeOrder: EscapeOrder): () => void {
      const undoConfig = escapeOrder.register("aiConfig", config.escapeHandler);
      const undoMonitor = escapeOrder.register("systemMonitor", monitor.escapeHandler);
      return () => {
        undoConfig();
        undoMonitor();
      };
    },
    dispose() {
      control.dispose();
      config.dispose();
    },
  };
}
