// The one streamed generation of the page (a chat reply or a theater turn): its abort handle,
// phase, live text and counters, a 500 ms tick and a hard limit of five minutes from its start.
import { batch, computed, signal } from "@preact/signals";
import { after, every, now, type Cancel } from "../shell/clock";
import type { CompletionUsage } from "./completion-reply";
import { timeoutMessage } from "./fetch-with-timeout";
import { computeTokensPerSecond } from "./generation-measures";
import type { StreamTarget } from "./stream-reader";
import { estimateTokens } from "./token-estimate";

export type GenerationPhase =
  "idle" | "connecting" | "processing" | "streaming" | "finishing" | "cancelled";

export const GENERATION_TICK_MS = 500;
export const AI_REQUEST_TIMEOUT_MS = 300_000;
/** Automatic scrolling of an unfollowed chat list: at most once per 300 ms, only near its end. */
const AUTO_SCROLL_INTERVAL_MS = 300;
const AUTO_SCROLL_NEAR_END_PX = 220;

/** Sentence-streamed speech output, owned by the speech feature. */
export interface SpeechStreamHooks {
  isStreaming(): boolean;
  /** Queues the complete sentences of a piece; ignores it unless sentence streaming is on. */
  feed(text: string): void;
  /** Stops all speech output without a status text. */
  stop(): void;
}

/** The chat's message list during live display, owned by the chat view. */
export interface LiveScrollHost {
  /** Live display is on and the chat's message list exists. */
  isLiveListShown(): boolean;
  /** A chat follows this generation and scrolls itself. */
  followsChat(): boolean;
  followLiveScroll(): void;
  distanceFromEnd(): number;
  scrollToEndOnNextFrame(): void;
}

export interface GenerationSessionHooks {
  countTokens(text: string): Promise<number | null>;
  speech?: SpeechStreamHooks;
  liveScroll?: LiveScrollHost;
}

/** The size of one finished output, stored with the reply. */
export interface OutputMeasure {
  outputTokens: number;
  maxTokens: number;
  exact: boolean;
  finishReason: string | null;
}

export type GenerationFailure = { cancelled: true } | { cancelled: false; error: unknown };

export type GenerationSession = ReturnType<typeof createGenerationSession>;

export function createGenerationSession(hooks: GenerationSessionHooks) {
  const isGenerating = signal(false);
  const generationAbortController = signal<AbortController | null>(null);
  const generationPhase = signal<GenerationPhase>("idle");
  const generationStartedAt = signal(0);
  const generationElapsedMs = signal(0);
  const firstTokenAt = signal(0);
  const lastTokenAt = signal(0);
  const streamedText = signal("");
  const privateContextGuard = signal(false);
  const promptTokenEstimate = signal(0);
  const generatedTokenCount = signal(0);
  const generatedTokenCountExact = signal(false);
  const maxTokensRequested = signal(0);
  const finishReason = signal<string | null>(null);
  const streamChunkCount = signal(0);
  const generationSpeaker = signal("");
  const generationCancelledByUser = signal(false);
  const generationTimedOut = signal(false);
  const lastAutoScrollAt = signal(0);

  const tokensPerSecond = computed(() =>
    computeTokensPerSecond(
      firstTokenAt.value,
      lastTokenAt.value,
      generatedTokenCount.value,
      streamChunkCount.value,
    ),
  );
  const timeToFirstTokenMs = computed(() =>
    firstTokenAt.value > 0 && generationStartedAt.value > 0
      ? Math.max(0, firstTokenAt.value - generationStartedAt.value)
      : null,
  );

  let stopTick: Cancel | null = null;
  let stopLimit: Cancel | null = null;

  function stopTimers() {
    stopTick?.();
    stopLimit?.();
    stopTick = stopLimit = null;
  }

  function refreshElapsed() {
    generationElapsedMs.value = Math.max(0, now() - generationStartedAt.value);
  }

  function beginGeneration(speaker: string, maxTokens = 0) {
    stopTimers();
    // An earlier handle is dropped, not aborted: its request has already ended.
    const controller = new AbortController();
    batch(() => {
      generationAbortController.value = controller;
      generationPhase.value = "connecting";
      generationStartedAt.value = now();
      generationElapsedMs.value = 0;
      promptTokenEstimate.value = 0;
      lastAutoScrollAt.value = 0;
      privateContextGuard.value = false;
      generationCancelledByUser.value = false;
      generationTimedOut.value = false;
      resetRequestFields();
      maxTokensRequested.value = Number.isFinite(maxTokens)
        ? Math.max(0, Math.round(maxTokens))
        : 0;
      generationSpeaker.value = speaker;
    });
    stopTick = every(GENERATION_TICK_MS, refreshElapsed);
    // The limit counts from the start: prompt assembly, the wait and the stream share it.
    stopLimit = after(AI_REQUEST_TIMEOUT_MS, () => {
      generationTimedOut.value = true;
      controller.abort();
    });
  }

  /** Clears what one request fills, before a further request of the same session. */
  function resetRequestFields() {
    batch(() => {
      streamedText.value = "";
      generatedTokenCount.value = 0;
      generatedTokenCountExact.value = false;
      finishReason.value = null;
      streamChunkCount.value = 0;
      firstTokenAt.value = 0;
      lastTokenAt.value = 0;
    });
  }

  function endGeneration() {
    if (generationStartedAt.value > 0) refreshElapsed();
    stopTimers();
    generationAbortController.value = null;
  }

  function cancelGeneration() {
    const controller = generationAbortController.value;
    if (!isGenerating.value || !controller) return;
    batch(() => {
      generationCancelledByUser.value = true;
      generationPhase.value = "cancelled";
    });
    controller.abort();
    if (hooks.speech?.isStreaming()) hooks.speech.stop();
  }

  function appendStreamChunk(text: string) {
    if (typeof text !== "string" || text === "") return;
    const arrivedAt = now();
    batch(() => {
      if (firstTokenAt.value === 0) firstTokenAt.value = arrivedAt;
      lastTokenAt.value = arrivedAt;
      generationPhase.value = "streaming";
      streamedText.value += text;
      streamChunkCount.value += 1;
      // One piece counts as one token until the server's own count arrives.
      if (!generatedTokenCountExact.value) generatedTokenCount.value += 1;
    });
    hooks.speech?.feed(text);
    followWithScroll(arrivedAt);
  }

  function followWithScroll(at: number) {
    const host = hooks.liveScroll;
    if (!host?.isLiveListShown()) return;
    if (host.followsChat()) {
      host.followLiveScroll();
      return;
    }
    if (at - lastAutoScrollAt.value < AUTO_SCROLL_INTERVAL_MS) return;
    if (host.distanceFromEnd() >= AUTO_SCROLL_NEAR_END_PX) return;
    lastAutoScrollAt.value = at;
    host.scrollToEndOnNextFrame();
  }

  function recordUsage(usage: CompletionUsage) {
    if (usage.completionTokens === null && usage.finishReason === null) return;
    batch(() => {
      if (usage.completionTokens !== null) {
        generatedTokenCount.value = usage.completionTokens;
        generatedTokenCountExact.value = true;
      }
      if (usage.finishReason !== null) finishReason.value = usage.finishReason;
    });
  }

  function takeWholeReply(text: string) {
    const arrivedAt = now();
    batch(() => {
      if (!generatedTokenCountExact.value) {
        generatedTokenCount.value = Math.max(1, Math.ceil(text.length / 4));
      }
      if (firstTokenAt.value === 0) firstTokenAt.value = arrivedAt;
      lastTokenAt.value = arrivedAt;
      streamedText.value = text;
    });
    hooks.speech?.feed(text);
  }

  const streamTarget: StreamTarget = {
    setPhase(phase) {
      generationPhase.value = phase;
    },
    recordUsage,
    appendStreamChunk,
    takeWholeReply,
    get streamedText() {
      return streamedText.peek();
    },
  };

  async function resolveGeneratedTokenCount(text: string, maxTokens: number) {
    let tokens = Math.max(0, Math.round(generatedTokenCount.peek()));
    let exact = generatedTokenCountExact.peek();
    if (!exact) {
      const counted = await hooks.countTokens(text);
      if (counted !== null) {
        tokens = counted;
        exact = true;
        batch(() => {
          generatedTokenCount.value = counted;
          generatedTokenCountExact.value = true;
        });
      }
    }
    if (tokens === 0 && text !== "") tokens = Math.max(1, estimateTokens(text));
    const measure: OutputMeasure = {
      outputTokens: tokens,
      maxTokens: Math.max(1, Number.isFinite(maxTokens) ? Math.round(maxTokens) : 1),
      exact,
      finishReason: finishReason.peek(),
    };
    return measure;
  }

  /** How a caller reports a failed request: a cancel shows nothing, the limit its own text. */
  function classifyFailure(error: unknown): GenerationFailure {
    if (generationCancelledByUser.peek()) return { cancelled: true };
    if (generationTimedOut.peek()) {
      return { cancelled: false, error: new Error(timeoutMessage(AI_REQUEST_TIMEOUT_MS)) };
    }
    return { cancelled: false, error };
  }

  /** The page is going away: stop the timers and the request. */
  function dispose() {
    stopTimers();
    generationAbortController.peek()?.abort();
    generationAbortController.value = null;
  }

  return {
    isGenerating,
    generationAbortController,
    generationPhase,
    generationStartedAt,
    generationElapsedMs,
    firstTokenAt,
    lastTokenAt,
    streamedText,
    privateContextGuard,
    promptTokenEstimate,
    generatedTokenCount,
    generatedTokenCountExact,
    maxTokensRequested,
    finishReason,
    streamChunkCount,
    generationSpeaker,
    generationCancelledByUser,
    generationTimedOut,
    lastAutoScrollAt,
    tokensPerSecond,
    timeToFirstTokenMs,
    streamTarget,
    beginGeneration,
    resetRequestFields,
    endGeneration,
    cancelGeneration,
    appendStreamChunk,
    resolveGeneratedTokenCount,
    classifyFailure,
    dispose,
  };
}
