// The health poll, every 2,000 ms while the page lives: the machine's figures, whether the text
// AI answers (and which model it runs), and whether the picture and speech servers answer.
import { batch, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import type { KoboldStatus } from "./ai-activity";
import { type KoboldClient, STATUS_TIMEOUT_MS } from "./kobold-client";
import type { KoboldCommands } from "./kobold-commands";
import type { LoadedModel } from "./loaded-model";
import type { ServerState } from "./server-state";
import { sameSystemInfo, type SystemInfo } from "./system-figures";
import { probeHelperServers, type HelperServers } from "./helper-server-probes";

export interface AiBusySignals {
  isGenerating: ReadonlySignal<boolean>;
  isAiTaskRunning: ReadonlySignal<boolean>;
  isImageGenerating: ReadonlySignal<boolean>;
}

export interface HealthPollDeps {
  koboldStatus: ReadonlySignal<KoboldStatus>;
  trueContextLength: Signal<number>;
  systemInfo: Signal<SystemInfo>;
  server: ServerState;
  loadedModel: Pick<LoadedModel, "applyLoadedModel">;
  busy: AiBusySignals;
  client: Pick<KoboldClient, "isServerUp" | "fetchModelName" | "fetchTrueContextLength">;
  commands: Pick<KoboldCommands, "getSystemInfo">;
  helperServers: HelperServers;
}

export type HealthPoll = ReturnType<typeof createHealthPoll>;

export function createHealthPoll(deps: HealthPollDeps) {
  const { server } = deps;
  const healthPollRunning = signal(false);
  const comfyOnline = signal(false);
  const ttsOnline = signal(false);

  const aiBusy = () =>
    deps.busy.isGenerating.peek() ||
    deps.busy.isAiTaskRunning.peek() ||
    deps.busy.isImageGenerating.peek();

  async function readTrueContextLength(): Promise<void> {
    const length = await deps.client.fetchTrueContextLength();
    if (length !== null) deps.trueContextLength.value = length;
  }

  async function refreshSystemInfo() {
    try {
      const reading = await deps.commands.getSystemInfo();
      if (!sameSystemInfo(reading, deps.systemInfo.peek())) deps.systemInfo.value = reading;
    } catch {
      // The monitor keeps showing the last figures.
    }
  }

  /**
   * The model is asked for before the status turns ready, so "ready" shows together with the
   * model's name from the first answer on, not one model request (or one poll) later.
   */
  async function serverAnswered() {
    if (server.koboldStopInProgress.peek()) return;
    const modelName = await deps.client.fetchModelName();
    // A stop may have begun while the model was asked for.
    if (server.koboldStopInProgress.peek()) return;
    let applied = Promise.resolve();
    batch(() => {
      const status = deps.koboldStatus.peek();
      if (status !== "ready" && status !== "stopping") server.markReady();
      // The name is set at once; only the file's metadata is awaited below.
      if (modelName !== null) applied = deps.loadedModel.applyLoadedModel(modelName);
    });
    if (deps.trueContextLength.peek() === 0) void readTrueContextLength();
    await applied;
  }

  function serverSilent() {
    if (deps.koboldStatus.peek() === "ready" && !aiBusy()) server.loseServer();
  }

  /** One round; a round still under way makes this one return at once. Never fails. */
  async function pollHealth(): Promise<void> {
    if (healthPollRunning.peek()) return;
    healthPollRunning.value = true;
    try {
      await refreshSystemInfo();
      // While a request runs, a slow answer must not read as a lost server.
      if (aiBusy()) return;
      // "no-store": a remembered answer must never hide a server that has gone.
      if (await deps.client.isServerUp(STATUS_TIMEOUT_MS)) await serverAnswered();
      else serverSilent();
      probeHelperServers(deps.helperServers, {
        comfyOnline: (online) => {
          comfyOnline.value = online;
        },
        ttsOnline: (online) => {
          ttsOnline.value = online;
        },
      });
    } finally {
      healthPollRunning.value = false;
    }
  }

  return { healthPollRunning, comfyOnline, ttsOnline, pollHealth, readTrueContextLength };
}
