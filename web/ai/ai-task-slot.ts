// The one slot for one-shot model requests (writing tools, picture prompts, scene and lore
// texts, story-memory updates). A streamed generation, an AI task and a picture job exclude
// each other; a task's requests run with a five-minute limit and the task's abort handle.
import { batch, signal, type ReadonlySignal } from "@preact/signals";
import { every, now, type Cancel } from "../shell/clock";
import type { AiTaskKind, AiTaskPhase } from "./ai-activity";
import { fetchWithTimeout } from "./fetch-with-timeout";
import { AI_REQUEST_TIMEOUT_MS } from "./generation-session";

export const AI_TASK_TICK_MS = 250;
export const NO_TASK_CONTROLLER = "Text AI task has no active request controller";
export const USER_CANCELLED = "User cancelled generation";

/** The error a cancelled request ends with; callers recognise it by its name. */
export function abortError(message: string): Error {
  const error = new Error(message);
  error.name = "AbortError";
  return error;
}

export function isAbortError(error: unknown): boolean {
  return (
    typeof error === "object" && error !== null && "name" in error && error.name === "AbortError"
  );
}

export interface AiTaskSlotDeps {
  isGenerating: ReadonlySignal<boolean>;
  isImageGenerating: ReadonlySignal<boolean>;
}

export type AiTaskSlot = ReturnType<typeof createAiTaskSlot>;

export function createAiTaskSlot(deps: AiTaskSlotDeps) {
  const isAiTaskRunning = signal(false);
  const aiTaskKind = signal<AiTaskKind | "">("");
  const aiTaskPhase = signal<AiTaskPhase>("idle");
  const aiTaskElapsedMs = signal(0);
  const aiTaskStartedAt = signal(0);
  const aiTaskAbortController = signal<AbortController | null>(null);
  const aiTaskCancelledByUser = signal(false);
  let stopTick: Cancel | null = null;

  function refreshElapsed() {
    aiTaskElapsedMs.value = Math.max(0, now() - aiTaskStartedAt.value);
  }

  /** Claims the slot in one step; false, changing nothing, while the AI is busy. */
  function beginAiTask(kind: AiTaskKind = "utility"): boolean {
    if (deps.isGenerating.peek() || isAiTaskRunning.peek() || deps.isImageGenerating.peek()) {
      return false;
    }
    stopTick?.();
    batch(() => {
      isAiTaskRunning.value = true;
      aiTaskKind.value = kind;
      aiTaskPhase.value = "preparing";
      aiTaskStartedAt.value = now();
      aiTaskElapsedMs.value = 0;
      aiTaskCancelledByUser.value = false;
      aiTaskAbortController.value = new AbortController();
    });
    stopTick = every(AI_TASK_TICK_MS, refreshElapsed);
    return true;
  }

  /** Releases the slot, also after a failure. */
  function endAiTask() {
    stopTick?.();
    stopTick = null;
    batch(() => {
      aiTaskElapsedMs.value =
        aiTaskStartedAt.value > 0 ? Math.max(0, now() - aiTaskStartedAt.value) : 0;
      isAiTaskRunning.value = false;
      aiTaskKind.value = "";
      aiTaskPhase.value = "idle";
      aiTaskStartedAt.value = 0;
      aiTaskAbortController.value = null;
      aiTaskCancelledByUser.value = false;
    });
  }

  /**
   * Sends one request of the running task. Only the wait for the answer's headers is limited
   * and cancellable; a cancel after that lets this answer be read and fails the next request.
   */
  async function aiTaskFetch(
    url: string,
    init: RequestInit = {},
    timeoutMs: number = AI_REQUEST_TIMEOUT_MS,
  ): Promise<Response> {
    const controller = aiTaskAbortController.peek();
    if (!controller) throw new Error(NO_TASK_CONTROLLER);
    aiTaskPhase.value = "waiting";
    return fetchWithTimeout(url, { ...init, signal: controller.signal }, timeoutMs);
  }

  function cancelAiTask() {
    const controller = aiTaskAbortController.peek();
    if (!isAiTaskRunning.peek() || !controller || aiTaskPhase.peek() === "cancelling") return;
    batch(() => {
      aiTaskCancelledByUser.value = true;
      aiTaskPhase.value = "cancelling";
    });
    controller.abort(abortError(USER_CANCELLED));
  }

  /** Asked in a task's failure path, before `endAiTask`: a cancel is shown as nothing. */
  function isAiTaskCancellation(error: unknown): boolean {
    if (!aiTaskCancelledByUser.peek()) return false;
    const aborted = aiTaskAbortController.peek()?.signal.aborted ?? false;
    return aborted || isAbortError(error);
  }

  /** The page is going away: stop the tick and the request. */
  function dispose() {
    stopTick?.();
    stopTick = null;
    aiTaskAbortController.peek()?.abort(abortError(USER_CANCELLED));
  }

  return {
    isAiTaskRunning,
    aiTaskKind,
    aiTaskPhase,
    aiTaskElapsedMs,
    aiTaskStartedAt,
    aiTaskAbortController,
    aiTaskCancelledByUser,
    beginAiTask,
    endAiTask,
    aiTaskFetch,
    cancelAiTask,
    isAiTaskCancellation,
    dispose,
  };
}
