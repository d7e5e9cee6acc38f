// The page's control of the local text-AI server: the start/stop button, the two locations,
// the executable's inspection and the health poll, over the cells of the AI model.
import type { ReadonlySignal, Signal } from "@preact/signals";
import type { AiModel } from "./ai-model";
import type { KoboldCommands } from "./kobold-commands";
import { createHealthPoll, type AiBusySignals } from "./health-poll";
import type { HelperServers } from "./helper-server-probes";
import { createKoboldInspection } from "./kobold-inspection";
import { createKoboldLocations } from "./kobold-locations";
import type { SamplingChats } from "./sampling-model";
import type { ServerDialogs } from "./server-dialogs";
import { createServerStart } from "./server-start";
import { createServerState } from "./server-state";
import { createServerStop } from "./server-stop";

export interface ServerControlDeps {
  language: ReadonlySignal<string>;
  /** The shell's status line of the text AI. */
  statusLine: Signal<string>;
  koboldCppPath: Signal<string>;
  modelDirectory: Signal<string>;
  chats: Pick<SamplingChats, "openChat">;
  isImageGenerating: AiBusySignals["isImageGenerating"];
  commands: KoboldCommands;
  dialogs: ServerDialogs;
  helperServers: HelperServers;
  /** Writes one stored value at once; a failure is reported by the shell, never thrown. */
  saveSetting: (key: string, value: string) => Promise<void>;
}

export type ServerControl = ReturnType<typeof createServerControl>;

export function createServerControl(ai: AiModel, deps: ServerControlDeps) {
  const { koboldStatus, loadedModel, templates, client } = ai;
  const { commands, dialogs, koboldCppPath, modelDirectory, saveSetting } = deps;
  const server = createServerState({
    language: deps.language,
    koboldStatus,
    statusLine: deps.statusLine,
    trueContextLength: ai.trueContextLength,
    loadedModel,
    templates,
  });
  const inspection = createKoboldInspection({
    language: deps.language,
    commands,
    dialogs,
    koboldCppPath,
    hardwareProfile: ai.hardwareProfile,
  });
  const locations = createKoboldLocations({
    language: deps.language,
    commands,
    dialogs,
    koboldCppPath,
    modelDirectory,
    saveSetting,
    checkKoboldExecutable: inspection.checkKoboldExecutable,
  });
  const poll = createHealthPoll({
    koboldStatus,
    trueContextLength: ai.trueContextLength,
    systemInfo: ai.systemInfo,
    server,
    loadedModel,
    busy: {
      isGenerating: ai.session.isGenerating,
      isAiTaskRunning: ai.slot.isAiTaskRunning,
      isImageGenerating: deps.isImageGenerating,
    },
    client,
    commands,
    helperServers: deps.helperServers,
  });
  const start = createServerStart({
    language: deps.language,
    koboldStatus,
    koboldCppPath,
    modelDirectory,
    server,
    locations,
    loadedModel,
    templates,
    client,
    commands,
    dialogs,
    saveSetting,
    contextSize: () => ai.sampling.paramsForChat(deps.chats.openChat.peek()).context_tokens,
    launchOptions: ai.launchOptions,
    readTrueContextLength: poll.readTrueContextLength,
  });
  const stop = createServerStop({
    koboldStatus,
    koboldCppPath,
    server,
    loadedModel,
    client,
    commands,
    dialogs,
    cancelGeneration: ai.session.cancelGeneration,
  });

  /** The start/stop button: never disabled; while a stop runs a click does nothing. */
  async function startOrStopKobold(): Promise<void> {
    const status = koboldStatus.peek();
    if (status === "stopping") return;
    if (status === "stopped") await start.startKobold();
    else await stop.stopKobold();
  }

  return {
    statusLine: deps.statusLine,
    koboldCppPath,
    modelDirectory,
    runningBackend: server.runningBackend,
    koboldStopInProgress: server.koboldStopInProgress,
    lastKoboldStopAt: server.lastKoboldStopAt,
    ...inspection,
    ...locations,
    healthPollRunning: poll.healthPollRunning,
    comfyOnline: poll.comfyOnline,
    ttsOnline: poll.ttsOnline,
    pollHealth: poll.pollHealth,
    readTrueContextLength: poll.readTrueContextLength,
    startOrStopKobold,
    dispose: stop.dispose,
  };
}
