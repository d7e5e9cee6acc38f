// The text-AI server as the page knows it, and the few ways its record changes as a whole: a
// start recorded, a running server adopted, a stop finished, a server lost, a start failed.
import { batch, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS, type BaseStrings } from "../shell/i18n";
import type { KoboldStatus } from "./ai-activity";
import type { ChatTemplateState } from "./chat-template-state";
import { runningTemplateOf, type KoboldStartResult } from "./kobold-records";
import type { LoadedModel } from "./loaded-model";

export interface ServerStateDeps {
  language: ReadonlySignal<string>;
  koboldStatus: Signal<KoboldStatus>;
  statusLine: Signal<string>;
  trueContextLength: Signal<number>;
  loadedModel: LoadedModel;
  templates: ChatTemplateState;
}

type StatusKey = "sysWait" | "sysLoading" | "sysReady" | "sysStop" | "sysStopped" | "sysLost";

export type ServerState = ReturnType<typeof createServerState>;

export function createServerState(deps: ServerStateDeps) {
  const { koboldStatus, statusLine, trueContextLength, loadedModel, templates } = deps;
  const runningBackend = signal("");
  const koboldStopInProgress = signal(false);
  const lastKoboldStopAt = signal(0);

  const uiStrings = (): BaseStrings => pick(BASE_STRINGS, deps.language.peek());

  function showStatus(key: StatusKey) {
    statusLine.value = uiStrings()[key];
  }

  /** The server answers: a load has finished, or a server started elsewhere is taken up. */
  function markReady() {
    batch(() => {
      koboldStatus.value = "ready";
      showStatus("sysReady");
    });
  }

  /** A server already answers (or the native side still runs ours): take it up as it is. */
  function adoptRunningServer() {
    batch(() => {
      markReady();
      templates.clearRunningTemplate();
    });
  }

  function recordStart(result: KoboldStartResult, modelPath: string, contextSize: number) {
    batch(() => {
      runningBackend.value = result.backend;
      templates.runningChatTemplate.value = runningTemplateOf(result);
      templates.runningModelPath.value = modelPath;
      templates.runningTemplateFlags.value = [...result.template_flags];
      templates.koboldVersion.value = result.kobold_version;
      templates.externalTemplateChanged.value = false;
      templates.templateError.value = "";
      trueContextLength.value = contextSize;
    });
  }

  /** Nothing runs: no model, no running template, no backend. */
  function forgetServer() {
    loadedModel.resetLoadedModel();
    templates.clearRunningTemplate();
    runningBackend.value = "";
  }

  function finishStop() {
    batch(() => {
      koboldStopInProgress.value = false;
      koboldStatus.value = "stopped";
      forgetServer();
      templates.koboldVersion.value = "";
      templates.externalTemplateChanged.value = false;
      trueContextLength.value = 0;
      showStatus("sysStopped");
    });
  }

  function failStart(error: string) {
    batch(() => {
      koboldStatus.value = "stopped";
      forgetServer();
      templates.templateError.value = error;
      showStatus("sysWait");
    });
  }

  /** The health poll found a ready server silent. */
  function loseServer() {
    batch(() => {
      koboldStatus.value = "stopped";
      forgetServer();
      trueContextLength.value = 0;
      showStatus("sysLost");
    });
  }

  return {
    runningBackend,
    koboldStopInProgress,
    lastKoboldStopAt,
    uiStrings,
    showStatus,
    markReady,
    adoptRunningServer,
    recordStart,
    finishStop,
    failStart,
    loseServer,
  };
}
