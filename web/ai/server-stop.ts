// Stopping KoboldCpp from the page: ask first, end the process, then wait until the server no
// longer answers. Only a silent server counts as stopped.
import { batch, type Signal } from "@preact/signals";
import { after, now, type Cancel } from "../shell/clock";
import type { KoboldStatus } from "./ai-activity";
import type { KoboldClient } from "./kobold-client";
import type { KoboldCommands } from "./kobold-commands";
import type { LoadedModel } from "./loaded-model";
import { errorText, type ServerDialogs } from "./server-dialogs";
import type { ServerState } from "./server-state";
import { STOP_CONFIRM_TITLE } from "./server-texts";

/** How long "stopped" stays on the status line before it asks for a model again. */
export const STOPPED_NOTICE_MS = 1_000;

export interface ServerStopDeps {
  koboldStatus: Signal<KoboldStatus>;
  koboldCppPath: Signal<string>;
  server: ServerState;
  loadedModel: LoadedModel;
  client: Pick<KoboldClient, "waitForServerStop">;
  commands: Pick<KoboldCommands, "stopKobold">;
  dialogs: ServerDialogs;
  cancelGeneration: () => void;
}

export function createServerStop(deps: ServerStopDeps) {
  const { server, loadedModel } = deps;
  let cancelNotice: Cancel = () => undefined;

  function rememberModel() {
    const name = loadedModel.loadedModelName.peek();
    const ref = loadedModel.loadedModelRef.peek();
    const metadata = loadedModel.loadedModelMetadata.peek();
    return () => {
      batch(() => {
        loadedModel.loadedModelName.value = name;
        loadedModel.loadedModelRef.value = ref;
        loadedModel.loadedModelMetadata.value = metadata;
      });
    };
  }

  async function endServer(): Promise<void> {
    let stopError: Error | null = null;
    try {
      await deps.commands.stopKobold(deps.koboldCppPath.peek().trim() || null);
    } catch (error) {
      stopError = error instanceof Error ? error : new Error(String(error));
    }
    // A failed stop command is forgiven when the server is silent all the same.
    if (await deps.client.waitForServerStop()) return;
    throw stopError ?? new Error(server.uiStrings().koboldStillRunning);
  }

  /** The stop button while the server loads or is ready. */
  async function stopKobold(): Promise<void> {
    const strings = server.uiStrings();
    const confirmed = await deps.dialogs.showConfirm(strings.warnStopAi, {
      title: STOP_CONFIRM_TITLE,
      kind: "warning",
    });
    if (!confirmed) return;
    const restoreModel = rememberModel();
    batch(() => {
      server.koboldStopInProgress.value = true;
      deps.koboldStatus.value = "stopping";
      server.showStatus("sysStop");
    });
    deps.cancelGeneration();
    try {
      await endServer();
      server.finishStop();
      server.lastKoboldStopAt.value = now();
      cancelNotice();
      cancelNotice = after(STOPPED_NOTICE_MS, () => {
        if (deps.koboldStatus.peek() === "stopped") server.showStatus("sysWait");
      });
    } catch (error) {
      console.error("Could not stop KoboldCpp:", error);
      batch(() => {
        server.koboldStopInProgress.value = false;
        deps.koboldStatus.value = "ready";
        restoreModel();
        server.showStatus("sysReady");
      });
      const latest = server.uiStrings();
      await deps.dialogs.showMessage(`${latest.koboldStopFailed}\n\n${errorText(error)}`, {
        title: latest.koboldSetupTitle,
        kind: "error",
      });
    }
  }

  return {
    stopKobold,
    dispose: () => {
      cancelNotice();
    },
  };
}
