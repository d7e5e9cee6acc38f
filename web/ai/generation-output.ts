// What a generation receives: streamed pieces, whole replies, the server's usage figures, and
// the size of the finished output.
import { batch, untracked } from "@preact/signals";
import { now } from "../shell/clock";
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
  // The reader hands on the pieces of a chunk one by one and then shows them: they wait here
  // until then, so the signals change once per chunk however many events it carries, and the
  // pieces of one chunk share its arrival time.
  let heldText = "";
  let heldPieces = 0;

  function holdPiece(text: string) {
    if (typeof text !== "string" || text === "") return;
    heldText += text;
    heldPieces += 1;
    hooks.speech?.feed(text);
  }

  /**
   * Returns the arrival time of the pieces it took. It runs untracked, so it reads the signals
   * as `peek` would, without the function `peek` makes on every call: it runs once per chunk.
   */
  function takeHeldPieces(): number {
    const arrivedAt = now();
    if (cells.firstTokenAt.value === 0) cells.firstTokenAt.value = arrivedAt;
    cells.lastTokenAt.value = arrivedAt;
    cells.generationPhase.value = "streaming";
    cells.streamedText.value = cells.streamedText.value + heldText;
    cells.streamChunkCount.value = cells.streamChunkCount.value + heldPieces;
    // One token per piece until the server counts: a count only comes after showing the pieces.
    if (!cells.generatedTokenCountExact.value) {
      cells.generatedTokenCount.value = cells.generatedTokenCount.value + heldPieces;
    }
    heldText = "";
    heldPieces = 0;
    return arrivedAt;
  }

  /** Made once, not per chunk. */
  const takeHeldPiecesUntracked = () => untracked(takeHeldPieces);

  function showHeldPieces() {
    if (heldPieces === 0) return;
    followWithScroll(batch(takeHeldPiecesUntracked));
  }

  /** Adds one piece: constant work per piece, one token each until the server counts. */
  function appendStreamChunk(text: string) {
    holdPiece(text);
    showHeldPieces();
  }

  function followWithScroll(at: number) {
    const host = hooks.liveScroll;
    if (!host?.isLiveListShown() || host.followsChat()) return;
    if (at - cells.lastAutoScrollAt.value < AUTO_SCROLL_INTERVAL_MS) return;
    if (host.distanceFromEnd() >= AUTO_SCROLL_NEAR_END_PX) return;
    cells.lastAutoScrollAt.value = at;
    host.scrollToEndOnNextFrame();
  }

  /** A later figure overwrites an earlier one. */
  function recordUsage(usage: CompletionUsage) {
    if (usage.completionTokens === null && usage.finishReason === null) return;
    showHeldPieces();
    batch(() => {
      if (usage.completionTokens !== null) {
        cells.generatedTokenCount.value = usage.completionTokens;
        cells.generatedTokenCountExact.value = true;
      }
      if (usage.finishReason !== null) cells.finishReason.value = usage.finishReason;
    });
  }

  /** A reply that came in one piece replaces the text and counts as its arrival. */
  function takeWholeReply(text: string) {
    showHeldPieces();
    const arrivedAt = now();
    batch(() => {
      if (!cells.generatedTokenCountExact.value) {
        cells.generatedTokenCount.value = Math.max(1, Math.ceil(text.length / 4));
      }
      if (cells.firstTokenAt.value === 0) cells.firstTokenAt.value = arrivedAt;
      cells.lastTokenAt.value = arrivedAt;
      cells.streamedText.value = text;
    });
    hooks.speech?.feed(text);
  }

  const streamTarget: StreamTarget = {
    setPhase(phase) {
      showHeldPieces();
      cells.generationPhase.value = phase;
    },
    recordUsage,
    appendStreamChunk: holdPiece,
    showPieces: showHeldPieces,
    takeWholeReply,
    get streamedText() {
      return cells.streamedText.peek() + heldText;
    },
  };

  /** Asks the server to count the output unless the stream already brought its count. */
  async function resolveGeneratedTokenCount(text: string, maxTokens: number) {
    let tokens = Math.max(0, Math.round(cells.generatedTokenCount.peek()));
    let exact = cells.generatedTokenCountExact.peek();
    if (!exact) {
      const counted = await hooks.countTokens(text);
      if (counted !== null) {
        tokens = counted;
        exact = true;
        recordUsage({ completionTokens: counted, finishReason: null });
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
    heldText = "";
    heldPieces = 0;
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

  return { appendStreamChunk, streamTarget, resolveGeneratedTokenCount, resetRequestFields };
}
