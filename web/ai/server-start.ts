// Starting KoboldCpp from the page: refuse a start too soon after a stop, take up a server that
// already answers, else make sure of both locations, let the user choose a model and start it.
import type { ReadonlySignal, Signal } from "@preact/signals";
import { now } from "../shell/clock";
import type { KoboldStatus } from "./ai-activity";
import type { ChatTemplateState } from "./chat-template-state";
import { resolveChatTemplate, type ChatTemplateOptions } from "./chat-templates";
import type { KoboldLaunchOptions } from "./hardware-profile";
import type { KoboldClient } from "./kobold-client";
import type { KoboldCommands } from "./kobold-commands";
import { type KoboldLocations, MODEL_DIRECTORY_SETTING } from "./kobold-locations";
import type { LoadedModel } from "./loaded-model";
import { folderOf, isGgufPath } from "./model-location";
import { errorText, type ServerDialogs } from "./server-dialogs";
import type { ServerState } from "./server-state";
import { ggufFilterName, ggufRequiredMessage, WAIT_TITLE } from "./server-texts";

/** After a stop the old model's memory needs this long to be freed. */
export const RESTART_GUARD_MS = 5_000;
export const ADOPTION_PROBE_TIMEOUT_MS = 1_500;
/** The native side's answer while the server it started still runs. */
export const ALREADY_RUNNING_MARK = "läuft bereits";

export interface ServerStartDeps {
  language: ReadonlySignal<string>;
  koboldStatus: Signal<KoboldStatus>;
  koboldCppPath: ReadonlySignal<string>;
  modelDirectory: Signal<string>;
  server: ServerState;
  locations: Pick<KoboldLocations, "ensureKoboldExe" | "ensureModelDirectory">;
  loadedModel: LoadedModel;
  templates: Pick<ChatTemplateState, "chatTemplateProfiles" | "externalTemplateChanged">;
  client: Pick<KoboldClient, "isServerUp">;
  commands: Pick<KoboldCommands, "startKobold">;
  dialogs: ServerDialogs;
  saveSetting: (key: string, value: string) => Promise<void>;
  /** The context window of the open chat's sampling values. */
  contextSize: () => number;
  launchOptions: (chatTemplate: ChatTemplateOptions) => KoboldLaunchOptions;
  readTrueContextLength: () => Promise<void>;
}

export function createServerStart(deps: ServerStartDeps) {
  const { server } = deps;

  async function chooseModelFile(): Promise<string | null> {
    const directory = deps.modelDirectory.peek().trim();
    const chosen = await deps.dialogs.openFileDialog({
      title: server.uiStrings().selectModelFile,
      filters: [{ name: ggufFilterName(deps.language.peek()), extensions: ["gguf"] }],
      ...(directory ? { defaultPath: directory } : {}),
    });
    if (!chosen) return null;
    const path = chosen.trim();
    if (isGgufPath(path)) return path;
    await deps.dialogs.showMessage(ggufRequiredMessage(deps.language.peek()), {
      title: server.uiStrings().selectModelFile,
      kind: "warning",
    });
    return null;
  }

  async function rememberModelFolder(modelPath: string) {
    const folder = folderOf(modelPath);
    if (folder === null || folder === deps.modelDirectory.peek()) return;
    deps.modelDirectory.value = folder;
    await deps.saveSetting(MODEL_DIRECTORY_SETTING, folder);
  }

  async function adoptIfAnswering(): Promise<boolean> {
    if (!(await deps.client.isServerUp(ADOPTION_PROBE_TIMEOUT_MS))) return false;
    server.adoptRunningServer();
    deps.templates.externalTemplateChanged.value = false;
    void deps.readTrueContextLength();
    return true;
  }

  async function launch(modelPath: string) {
    deps.koboldStatus.value = "loading";
    server.showStatus("sysLoading");
    await deps.loadedModel.applyLoadedModel(modelPath, true);
    const presetId = deps.loadedModel.detectedModelFamily.peek().presetId ?? "roleplay";
    const template = resolveChatTemplate(
      deps.templates.chatTemplateProfiles.peek(),
      modelPath,
      presetId,
    );
    const contextSize = deps.contextSize();
    try {
      const result = await deps.commands.startKobold({
        koboldPath: deps.koboldCppPath.peek(),
        modelPath,
        contextSize,
        launchOptions: deps.launchOptions(template),
      });
      server.recordStart(result, modelPath, contextSize);
    } catch (error) {
      const text = errorText(error);
      if (!text.includes(ALREADY_RUNNING_MARK)) {
        server.failStart(text);
        throw error;
      }
      server.adoptRunningServer();
      void deps.readTrueContextLength();
    }
  }

  /** The start button while the server is stopped. */
  async function startKobold(): Promise<void> {
    if (now() - server.lastKoboldStopAt.peek() < RESTART_GUARD_MS) {
      await deps.dialogs.showMessage(server.uiStrings().errWaitMemory, {
        title: WAIT_TITLE,
        kind: "warning",
      });
      return;
    }
    server.koboldStopInProgress.value = false;
    try {
      if (await adoptIfAnswering()) return;
      if (!(await deps.locations.ensureKoboldExe())) return;
      if (!(await deps.locations.ensureModelDirectory())) return;
      const modelPath = await chooseModelFile();
      if (modelPath === null) return;
      await rememberModelFolder(modelPath);
      await launch(modelPath);
    } catch (error) {
      console.error("Could not start KoboldCpp:", error);
      deps.koboldStatus.value = "stopped";
      server.showStatus("sysWait");
      const strings = server.uiStrings();
      await deps.dialogs.showMessage(`${strings.koboldStartFailed}\n\n${errorText(error)}`, {
        title: strings.koboldSetupTitle,
        kind: "error",
      });
    }
  }

  return { startKobold };
}
