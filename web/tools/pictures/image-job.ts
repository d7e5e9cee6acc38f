// One picture job at a time for the open chat: queue the workflow at ComfyUI, poll for the
// result, download it into the chat that was open at the start, then ask ComfyUI to free its
// video memory so the text model keeps its room.
import { signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { every, now, sleep, type Cancel } from "../../shell/clock";
import type { BaseStrings } from "../../shell/i18n";
import { normalizeServiceUrl } from "../../shell/service-url";
import { offerPictureBytes } from "../../shell/shown-pictures";
import type { ServicePolicy } from "../services/service-policy";
import { DEFAULT_SD_URL, type SdSettings } from "../services/service-settings";
import {
  downloadPicture,
  interruptJob,
  pollHistory,
  queuePrompt,
  requestMemoryRelease,
} from "./comfy-client";
import { pictureRequest } from "./comfy-workflow";

export const POLL_INTERVAL_MS = 2_000;
export const MAX_POLLS = 60;
export const CLOSE_AFTER_STORE_MS = 1_200;
const HEALTH_POLL_AFTER_RELEASE_MS = 1_000;
const ELAPSED_TICK_MS = 250;

export type ComfyMemoryState = "idle" | "releasing" | "released" | "failed";

export interface ImageJobDeps {
  settings: Signal<SdSettings>;
  /** The picture dialog is open. */
  dialogOpen: Signal<boolean>;
  lang: ReadonlySignal<string>;
  strings: ReadonlySignal<BaseStrings>;
  policy: Pick<ServicePolicy, "confirmExternalService">;
  activeChatId: () => string | null;
  /** Stores the picture in that chat; nothing happens when the chat is gone. */
  storeSceneImage: (chatId: string, dataUrl: string) => void;
  /** A streamed generation or an AI task runs. */
  isTextAiBusy: () => boolean;
  showAiBusyNotice: () => void;
  /** The text AI's status line shows this while the job runs; null returns it to its default. */
  setStatusLine: (text: string | null) => void;
  pollHealth: () => void;
}

function cancellationError(): Error {
  const error = new Error("User cancelled generation");
  error.name = "AbortError";
  return error;
}

function failureText(language: string, message: string): string {
  return language === "de"
    ? `Die Bildgenerierung ist fehlgeschlagen: ${message}`
    : `Image generation failed: ${message}`;
}

interface RunningJob {
  controller: AbortController;
  base: string;
  promptId: string;
  startedAt: number;
  stopTicker: Cancel;
}

export function createImageJob(deps: ImageJobDeps) {
  const imageDialogOpen = deps.dialogOpen;
  const isImageGenerating = signal(false);
  const imageCancelling = signal(false);
  const imageElapsedMs = signal(0);
  const comfyMemoryState = signal<ComfyMemoryState>("idle");
  const comfyMemoryText = signal("");
  const imageError = signal("");
  let job: RunningJob | null = null;

  function beginImageJob(base: string): RunningJob {
    job?.stopTicker();
    const startedAt = now();
    imageElapsedMs.value = 0;
    imageCancelling.value = false;
    const running: RunningJob = {
      controller: new AbortController(),
      base,
      promptId: "",
      startedAt,
      stopTicker: every(ELAPSED_TICK_MS, () => {
        imageElapsedMs.value = now() - startedAt;
      }),
    };
    job = running;
    return running;
  }

  function endImageJob(): void {
    if (job !== null) {
      imageElapsedMs.value = now() - job.startedAt;
      job.stopTicker();
    } else {
      imageElapsedMs.value = 0;
    }
    job = null;
    imageCancelling.value = false;
  }

  function isImageJobCancellation(error: unknown): boolean {
    if (!imageCancelling.value) return false;
    return (
      job?.controller.signal.aborted === true ||
      (error instanceof Error && error.name === "AbortError")
    );
  }

  async function releaseComfyMemory(base: string): Promise<boolean> {
    comfyMemoryState.value = "releasing";
    comfyMemoryText.value = deps.strings.value.sdUnloadRunning;
    let released = false;
    try {
      released = await requestMemoryRelease(base);
    } catch {
      released = false;
    }
    if (!released) {
      comfyMemoryState.value = "failed";
      comfyMemoryText.value = deps.strings.value.sdUnloadFailed;
      return false;
    }
    comfyMemoryState.value = "released";
    comfyMemoryText.value = deps.strings.value.sdUnloadSuccess;
    await sleep(HEALTH_POLL_AFTER_RELEASE_MS);
    deps.pollHealth();
    return true;
  }

  async function waitForPicture(running: RunningJob): Promise<string> {
    const { signal: abort } = running.controller;
    for (let poll = 0; poll < MAX_POLLS; poll += 1) {
      await sleep(POLL_INTERVAL_MS, abort);
      const state = await pollHistory(running.base, running.promptId, abort);
      if (state.kind === "failed") throw new Error("ComfyUI reported an execution error");
      if (state.kind === "done") return state.filename;
    }
    throw new Error("ComfyUI generation timed out");
  }

  async function generateSceneImage(): Promise<void> {
    const chatId = deps.activeChatId();
    if (chatId === null || isImageGenerating.value) return;
    if (deps.isTextAiBusy()) {
      deps.showAiBusyNotice();
      return;
    }
    const base = normalizeServiceUrl(deps.settings.value.url, DEFAULT_SD_URL);
    if (!(await deps.policy.confirmExternalService("comfy", base))) return;
    // The confirmation may have waited: another job or AI work may have begun meanwhile.
    if (isImageGenerating.peek()) return;
    if (deps.isTextAiBusy()) {
      deps.showAiBusyNotice();
      return;
    }
    isImageGenerating.value = true;
    const running = beginImageJob(base);
    comfyMemoryState.value = "idle";
    comfyMemoryText.value = "";
    imageError.value = "";
    deps.setStatusLine(deps.strings.value.genWait);
    let queued = false;
    let stored = false;
    try {
      const request = pictureRequest(deps.settings.value);
      if (request.prompt !== deps.settings.value.prompt) {
        deps.settings.value = { ...deps.settings.value, prompt: request.prompt };
      }
      running.promptId = await queuePrompt(base, request.workflow, running.controller.signal);
      queued = true;
      const filename = await waitForPicture(running);
      const picture = await downloadPicture(base, filename, running.controller.signal);
      offerPictureBytes(picture.dataUrl, picture.bytes);
      deps.storeSceneImage(chatId, picture.dataUrl);
      stored = true;
    } catch (error) {
      if (!isImageJobCancellation(error)) {
        const message = error instanceof Error ? error.message : String(error);
        imageError.value = failureText(deps.lang.value, message);
      }
    } finally {
      const cancelled = imageCancelling.value;
      if (queued) {
        const released = await releaseComfyMemory(base);
        if (stored && released && !cancelled) {
          await sleep(CLOSE_AFTER_STORE_MS);
          imageDialogOpen.value = false;
        }
      }
      isImageGenerating.value = false;
      endImageJob();
      deps.setStatusLine(null);
    }
  }

  /** Aborts the job's requests at once, then tells ComfyUI to stop and drop the prompt. */
  async function cancelImageJob(): Promise<void> {
    if (!isImageGenerating.value || imageCancelling.value || job === null) return;
    imageCancelling.value = true;
    const { base, promptId } = job;
    job.controller.abort(cancellationError());
    if (base !== "") await interruptJob(base, promptId);
  }

  function openImageDialog(): void {
    comfyMemoryState.value = "idle";
    comfyMemoryText.value = "";
    imageError.value = "";
    imageDialogOpen.value = true;
  }

  return {
    imageDialogOpen,
    isImageGenerating,
    imageCancelling,
    imageElapsedMs,
    comfyMemoryState,
    comfyMemoryText,
    imageError,
    generateSceneImage,
    cancelImageJob,
    openImageDialog,
    releaseComfyMemory,
    isImageJobCancellation,
  };
}

export type ImageJob = ReturnType<typeof createImageJob>;
