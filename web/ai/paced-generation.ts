// What the readouts show of the generation session, changing at most once per animation frame
// while text streams in: a model can send more pieces than the screen can show, and each shown
// piece costs a render. Outside the stream, and as soon as it ends, is cancelled or its session
// closes, the view follows the session at once, so the last piece is never held back.
import { computed, effect, signal, type ReadonlySignal } from "@preact/signals";
import type { GenerationCells, GenerationPhase } from "./generation-cells";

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
  let stopFollowing: (() => void) | null = null;

  function cancelFrame() {
    if (frame !== null) cancelAnimationFrame(frame);
    frame = null;
  }

  function follow() {
    const next = latest.value;
    if (!streaming.value) {
      cancelFrame();
      shown.value = next;
    } else if (frame === null) {
      frame = requestAnimationFrame(() => {
        frame = null;
        shown.value = latest.peek();
      });
    }
  }

  const shown = signal(latest.peek(), {
    watched() {
      shown.value = latest.peek();
      stopFollowing = effect(follow);
    },
    unwatched() {
      stopFollowing?.();
      stopFollowing = null;
      cancelFrame();
    },
  });
  return computed(() => shown.value);
}
