// The state of the one generation session, and the figures derived from it.
import { computed, signal } from "@preact/signals";
import { computeTokensPerSecond } from "./generation-measures";

export type GenerationPhase =
  "idle" | "connecting" | "processing" | "streaming" | "finishing" | "cancelled";

export type GenerationCells = ReturnType<typeof createGenerationCells>;

export function createGenerationCells() {
  const firstTokenAt = signal(0);
  const lastTokenAt = signal(0);
  const generationStartedAt = signal(0);
  const generatedTokenCount = signal(0);
  const streamChunkCount = signal(0);
  return {
    /** Set and cleared by the caller around the session, not by the session itself. */
    isGenerating: signal(false),
    generationAbortController: signal<AbortController | null>(null),
    generationPhase: signal<GenerationPhase>("idle"),
    generationStartedAt,
    generationElapsedMs: signal(0),
    firstTokenAt,
    lastTokenAt,
    streamedText: signal(""),
    /** The chat holds the live text back for its check on private thoughts. */
    privateContextGuard: signal(false),
    promptTokenEstimate: signal(0),
    generatedTokenCount,
    /** The count comes from the server rather than one token per piece. */
    generatedTokenCountExact: signal(false),
    maxTokensRequested: signal(0),
    finishReason: signal<string | null>(null),
    streamChunkCount,
    generationSpeaker: signal(""),
    generationCancelledByUser: signal(false),
    generationTimedOut: signal(false),
    lastAutoScrollAt: signal(0),
    tokensPerSecond: computed(() =>
      computeTokensPerSecond(
        firstTokenAt.value,
        lastTokenAt.value,
        generatedTokenCount.value,
        streamChunkCount.value,
      ),
    ),
    timeToFirstTokenMs: computed(() =>
      firstTokenAt.value > 0 && generationStartedAt.value > 0
        ? Math.max(0, firstTokenAt.value - generationStartedAt.value)
        : null,
    ),
  };
}
