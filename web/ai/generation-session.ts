// The one streamed generation of the page (a chat reply or a theater turn): its abort handle,
// phase, live text and counters, a 500 ms tick and a hard limit of five minutes from its start.
import { batch } from "@preact/signals";
import { after, every, now, type Cancel } from "../shell/clock";
import { timeoutMessage } from "./fetch-with-timeout";
import { createGenerationCells } from "./generation-cells";
import { createGenerationOutput, type GenerationOutputHooks } from "./generation-output";
import { createPacedGeneration } from "./paced-generation";

export type { GenerationPhase } from "./generation-cells";
export type { LiveScrollHost, OutputMeasure, SpeechStreamHooks } from "./generation-output";

export const GENERATION_TICK_MS = 500;
export const AI_REQUEST_TIMEOUT_MS = 300_000;

export type GenerationSessionHooks = GenerationOutputHooks;

export type GenerationFailure = { cancelled: true } | { cancelled: false; error: unknown };

export type GenerationSession = ReturnType<typeof createGenerationSession>;

export function createGenerationSession(hooks: GenerationSessionHooks) {
  const cells = createGenerationCells();
  const output = createGenerationOutput(cells, hooks);
  let stopTick: Cancel | null = null;
  let stopLimit: Cancel | null = null;

  function stopTimers() {
    stopTick?.();
    stopLimit?.();
    stopTick = stopLimit = null;
  }

  function refreshElapsed() {
    cells.generationElapsedMs.value = Math.max(0, now() - cells.generationStartedAt.value);
  }

  function beginGeneration(speaker: string, maxTokens = 0) {
    stopTimers();
    // An earlier handle is dropped, not aborted: its request has already ended.
    const controller = new AbortController();
    batch(() => {
      cells.generationAbortController.value = controller;
      cells.generationPhase.value = "connecting";
      cells.generationStartedAt.value = now();
      cells.generationElapsedMs.value = 0;
      cells.promptTokenEstimate.value = 0;
      cells.lastAutoScrollAt.value = 0;
      cells.privateContextGuard.value = false;
      cells.generationCancelledByUser.value = false;
      cells.generationTimedOut.value = false;
      output.resetRequestFields();
      cells.maxTokensRequested.value = Number.isFinite(maxTokens)
        ? Math.max(0, Math.round(maxTokens))
        : 0;
      cells.generationSpeaker.value = speaker;
    });
    stopTick = every(GENERATION_TICK_MS, refreshElapsed);
    // The limit counts from the start: prompt assembly, the wait and the stream share it.
    stopLimit = after(AI_REQUEST_TIMEOUT_MS, () => {
      cells.generationTimedOut.value = true;
      controller.abort();
    });
  }

  /** Phase, text and counters stay until the next session; the caller hides the readouts. */
  function endGeneration() {
    output.flushOutput();
    if (cells.generationStartedAt.value > 0) refreshElapsed();
    stopTimers();
    cells.generationAbortController.value = null;
  }

  function cancelGeneration() {
    const controller = cells.generationAbortController.value;
    if (!cells.isGenerating.value || !controller) return;
    // What came before the cancel stays shown, and a later flush cannot overwrite the phase.
    output.flushOutput();
    batch(() => {
      cells.generationCancelledByUser.value = true;
      cells.generationPhase.value = "cancelled";
    });
    controller.abort();
    if (hooks.speech?.isStreaming()) hooks.speech.stop();
  }

  /** How a caller reports a failed request: a cancel shows nothing, the limit its own text. */
  function classifyFailure(error: unknown): GenerationFailure {
    if (cells.generationCancelledByUser.peek()) return { cancelled: true };
    if (cells.generationTimedOut.peek()) {
      return { cancelled: false, error: new Error(timeoutMessage(AI_REQUEST_TIMEOUT_MS)) };
    }
    return { cancelled: false, error };
  }

  /** The page is going away: stop the timers and the request. */
  function dispose() {
    stopTimers();
    cells.generationAbortController.peek()?.abort();
    cells.generationAbortController.value = null;
  }

  return {
    ...cells,
    ...output,
    /** What the readouts show: the session, at most once per animation frame while streaming. */
    paced: createPacedGeneration(cells),
    beginGeneration,
    endGeneration,
    cancelGeneration,
    classifyFailure,
    dispose,
  };
}
