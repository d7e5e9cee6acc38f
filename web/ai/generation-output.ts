// What a generation receives: streamed pieces, whole replies, the server's usage figures, and
// the size of the finished output.
import { batch, untracked } from "@preact/signals";
import { now } from "../shell/clock";
import { nextTask } from "../shell/next-task";
import type { CompletionUsage } from "./completion-reply";
import type { GenerationCells } from "./generation-cells";
import type { StreamTarget } from "./stream-reader";
import { estimateTokens } from "./token-estimate";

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
  /** A chat follows this generation and scrolls itself as its live bubble grows. */
  followsChat(): boolean;
  distanceFromEnd(): number;
  scrollToEndOnNextFrame(): void;
}

export interface GenerationOutputHooks {
  countTokens: (text: string) => Promise<number | null>;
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

/** Automatic scrolling of an unfollowed chat list: at most once per 300 ms, only near its end. */
const AUTO_SCROLL_INTERVAL_MS = 300;
const AUTO_SCROLL_NEAR_END_PX = 220;

export function createGenerationOutput(cells: GenerationCells, hooks: GenerationOutputHooks) {
  // What the stream brings waits here in plain fields and reaches the signals in one flush: at
  // the start of the page's next task, or at once where someone must see it (the stream's end, a
  // cancel, the session's end). The pieces of one task share its arrival time.
  let heldText = "";
  let heldPieces = 0;
  let heldSince = 0;
  let heldTokenCount: number | null = null;
  let heldFinishReason: string | null = null;
  let pending = false;
  let flushScheduled = false;

  function flushInNextTask() {
    pending = true;
    if (flushScheduled) return;
    flushScheduled = true;
    void nextTask().then(() => {
      flushScheduled = false;
      flushOutput();
    });
  }

  function holdPiece(text: string) {
    if (typeof text !== "string" || text === "") return;
    if (heldPieces === 0) heldSince = now();
    heldText += text;
    heldPieces += 1;
    flushInNextTask();
    hooks.speech?.feed(text);
  }

  function clearHeld() {
    heldText = "";
    heldPieces = 0;
    heldTokenCount = null;
    heldFinishReason = null;
    pending = false;
  }

  /**
   * Answers whether pieces came. It runs untracked, so it reads the signals as `peek` would,
   * without the function `peek` makes on every call.
   */
  function writeHeld(): boolean {
    const pieces = heldPieces;
    if (pieces > 0) {
      if (cells.firstTokenAt.value === 0) cells.firstTokenAt.value = heldSince;
      cells.lastTokenAt.value = heldSince;
      cells.generationPhase.value = "streaming";
      cells.streamedText.value = cells.streamedText.value + heldText;
      cells.streamChunkCount.value = cells.streamChunkCount.value + pieces;
    }
    // One token per piece until the server counts; its count replaces the pieces before it.
    if (heldTokenCount !== null) {
      cells.generatedTokenCount.value = heldTokenCount;
      cells.generatedTokenCountExact.value = true;
    } else if (pieces > 0 && !cells.generatedTokenCountExact.value) {
      cells.generatedTokenCount.value = cells.generatedTokenCount.value + pieces;
    }
    if (heldFinishReason !== null) cells.finishReason.value = heldFinishReason;
    clearHeld();
    return pieces > 0;
  }

  /** Made once, not per flush. */
  const writeHeldUntracked = () => untracked(writeHeld);

  /** Writes what is held to the signals now, in one batch. */
  function flushOutput() {
    if (pending && batch(writeHeldUntracked)) followWithScroll(heldSince);
  }

  /** Adds one piece as one that came alone in its task: it shows at once. */
  function appendStreamChunk(text: string) {
    holdPiece(text);
    flushOutput();
  }

  function followWithScroll(at: number) {
    const host = hooks.liveScroll;
    if (!host?.isLiveListShown() || host.followsChat()) return;
    if (at - cells.lastAutoScrollAt.peek() < AUTO_SCROLL_INTERVAL_MS) return;
    if (host.distanceFromEnd() >= AUTO_SCROLL_NEAR_END_PX) return;
    cells.lastAutoScrollAt.value = at;
    host.scrollToEndOnNextFrame();
  }

  /** A later figure overwrites an earlier one; a count stops the count of pieces. */
  function recordUsage(usage: CompletionUsage) {
    if (usage.completionTokens === null && usage.finishReason === null) return;
    if (usage.completionTokens !== null) heldTokenCount = usage.completionTokens;
    if (usage.finishReason !== null) heldFinishReason = usage.finishReason;
    flushInNextTask();
  }

  /** A reply that came in one piece replaces the text and counts as its arrival. */
  function takeWholeReply(text: string) {
    flushOutput();
    const arrivedAt = now();
    batch(() => {
      if (!cells.generatedTokenCountExact.peek()) {
        cells.generatedTokenCount.value = Math.max(1, Math.ceil(text.length / 4));
      }
      if (cells.firstTokenAt.peek() === 0) cells.firstTokenAt.value = arrivedAt;
      cells.lastTokenAt.value = arrivedAt;
      cells.streamedText.value = text;
    });
    hooks.speech?.feed(text);
  }

  const streamTarget: StreamTarget = {
    setPhase(phase) {
      flushOutput();
      cells.generationPhase.value = phase;
    },
    recordUsage,
    appendStreamChunk: holdPiece,
    showPieces: flushOutput,
    takeWholeReply,
    get streamedText() {
      return cells.streamedText.peek() + heldText;
    },
  };

  /** Asks the server to count the output unless the stream already brought its count. */
  async function resolveGeneratedTokenCount(text: string, maxTokens: number) {
    flushOutput();
    let tokens = Math.max(0, Math.round(cells.generatedTokenCount.peek()));
    let exact = cells.generatedTokenCountExact.peek();
    if (!exact) {
      const counted = await hooks.countTokens(text);
      if (counted !== null) {
        tokens = counted;
        exact = true;
        recordUsage({ completionTokens: counted, finishReason: null });
        flushOutput();
      }
    }
    if (tokens === 0 && text !== "") tokens = Math.max(1, estimateTokens(text));
    const measure: OutputMeasure = {
      outputTokens: tokens,
      maxTokens: Math.max(1, Number.isFinite(maxTokens) ? Math.round(maxTokens) : 1),
      exact,
      finishReason: cells.finishReason.peek(),
    };
    return measure;
  }

  /** Clears what one request fills, before a further request of the same session. */
  function resetRequestFields() {
    clearHeld();
    batch(() => {
      cells.streamedText.value = "";
      cells.generatedTokenCount.value = 0;
      cells.generatedTokenCountExact.value = false;
      cells.finishReason.value = null;
      cells.streamChunkCount.value = 0;
      cells.firstTokenAt.value = 0;
      cells.lastTokenAt.value = 0;
    });
  }

  return {
    appendStreamChunk,
    flushOutput,
    streamTarget,
    resolveGeneratedTokenCount,
    resetRequestFields,
  };
}
