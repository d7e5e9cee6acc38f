// What the readouts show of the generation session, changing at most every 100 ms while text
// streams in, each change drawn with the next frame: a model can send far more pieces than are
// worth a frame each, and every drawn change costs the page its style, layout and paint, however
// small the change. It is the cadence at which the chat's list follows a reply, so the list
// scrolls with the text and never more often. A piece after a pause is drawn with the next frame.
// Outside the stream, and as soon as it ends, is cancelled or its session closes, the view follows
// the session at once, so the last piece is never held back.
import { computed, effect, signal, type ReadonlySignal } from "@preact/signals";
import { after, now, type Cancel } from "../shell/clock";
import type { GenerationCells, GenerationPhase } from "./generation-cells";

/** The shortest time between two changes of the readouts while text streams in. */
export const SHOWN_INTERVAL_MS = 100;

export interface PacedGeneration {
  streamedText: string;
  generationPhase: GenerationPhase;
  firstTokenAt: number;
  lastTokenAt: number;
  generatedTokenCount: number;
  generatedTokenCountExact: boolean;
  tokensPerSecond: number;
  timeToFirstTokenMs: number | null;
}

/**
 * The paced view. It follows the session only while something watches it (a view or an
 * effect), so a page or test that shows no readout asks for no frames.
 */
export function createPacedGeneration(cells: GenerationCells): ReadonlySignal<PacedGeneration> {
  const latest = computed<PacedGeneration>(() => ({
    streamedText: cells.streamedText.value,
    generationPhase: cells.generationPhase.value,
    firstTokenAt: cells.firstTokenAt.value,
    lastTokenAt: cells.lastTokenAt.value,
    generatedTokenCount: cells.generatedTokenCount.value,
    generatedTokenCountExact: cells.generatedTokenCountExact.value,
    tokensPerSecond: cells.tokensPerSecond.value,
    timeToFirstTokenMs: cells.timeToFirstTokenMs.value,
  }));
  const streaming = computed(
    () =>
      cells.generationPhase.value === "streaming" && cells.generationAbortController.value !== null,
  );
  let frame: number | null = null;
  let wait: Cancel | null = null;
  let shownAt = Number.NEGATIVE_INFINITY;
  let stopFollowing: (() => void) | null = null;

  function cancelPending() {
    if (frame !== null) cancelAnimationFrame(frame);
    wait?.();
    frame = null;
    wait = null;
  }

  function showOnNextFrame() {
    frame = requestAnimationFrame(() => {
      frame = null;
      shownAt = now();
      shown.value = latest.peek();
    });
  }

  function follow() {
    const next = latest.value;
    if (!streaming.value) {
      cancelPending();
      shown.value = next;
      return;
    }
    if (frame !== null || wait !== null) return;
    const untilDue = shownAt + SHOWN_INTERVAL_MS - now();
    if (untilDue <= 0) {
      showOnNextFrame();
      return;
    }
    wait = after(untilDue, () => {
      wait = null;
      showOnNextFrame();
    });
  }

  const shown = signal(latest.peek(), {
    watched() {
      shown.value = latest.peek();
      stopFollowing = effect(follow);
    },
    unwatched() {
      stopFollowing?.();
      stopFollowing = null;
      cancelPending();
    },
  });
  return computed(() => shown.value);
}
