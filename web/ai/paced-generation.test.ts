import { effect } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createGenerationSession, type GenerationSession } from "./generation-session";
import { SHOWN_INTERVAL_MS, type PacedGeneration } from "./paced-generation";

let session: GenerationSession;
let shown: PacedGeneration[];
let stopWatching: () => void;

beforeEach(() => {
  vi.useFakeTimers({ now: 10_000 });
  session = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  session.isGenerating.value = true;
  session.beginGeneration("Mira", 300);
  shown = [];
  stopWatching = effect(() => {
    shown.push(session.paced.value);
  });
});
afterEach(() => {
  stopWatching();
  vi.useRealTimers();
});

function streamPieces(count: number) {
  for (let piece = 0; piece < count; piece++) {
    vi.advanceTimersByTime(1);
    session.appendStreamChunk(`${piece} `);
  }
}

describe("the paced view of the generation session", () => {
  it("shows many pieces of one frame as one update with the newest text and figures", () => {
    streamPieces(10);
    expect(shown).toHaveLength(1);
    vi.advanceTimersToNextFrame();
    expect(shown).toHaveLength(2);
    expect(shown[1]).toMatchObject({
      streamedText: "0 1 2 3 4 5 6 7 8 9 ",
      generationPhase: "streaming",
      generatedTokenCount: 10,
      firstTokenAt: 10_001,
      lastTokenAt: 10_010,
      tokensPerSecond: session.tokensPerSecond.value,
    });
    vi.advanceTimersToNextFrame();
    expect(shown).toHaveLength(2);
  });

  it("changes at most once per interval while pieces keep coming, each change with the newest text", () => {
    const shownAt: number[] = [];
    stopWatching();
    stopWatching = effect(() => {
      shown.push(session.paced.value);
      shownAt.push(Date.now());
    });
    // A second of pieces, one every 10 ms.
    for (let piece = 0; piece < 100; piece++) {
      vi.advanceTimersByTime(10);
      session.appendStreamChunk(`${piece} `);
    }
    vi.advanceTimersByTime(SHOWN_INTERVAL_MS);
    vi.advanceTimersToNextFrame();
    const changes = shownAt.slice(1);
    expect(changes.length).toBeGreaterThanOrEqual(8);
    expect(changes.length).toBeLessThanOrEqual(10);
    for (let at = 1; at < changes.length; at++) {
      expect((changes[at] ?? 0) - (changes[at - 1] ?? 0)).toBeGreaterThanOrEqual(SHOWN_INTERVAL_MS);
    }
    expect(shown.at(-1)?.streamedText.endsWith("98 99 ")).toBe(true);
  });

  it("shows a piece after a pause with the next frame", () => {
    streamPieces(1);
    vi.advanceTimersToNextFrame();
    vi.advanceTimersByTime(SHOWN_INTERVAL_MS);
    session.appendStreamChunk("weiter");
    vi.advanceTimersToNextFrame();
    expect(shown.at(-1)?.streamedText).toBe("0 weiter");
  });

  it.each([
    [
      "the reader finishes",
      () => {
        session.streamTarget.setPhase("finishing");
      },
    ],
    [
      "the user cancels",
      () => {
        session.cancelGeneration();
      },
    ],
    [
      "the session ends mid-stream",
      () => {
        session.endGeneration();
      },
    ],
  ])("shows the last piece at once when %s", (_, end) => {
    streamPieces(3);
    end();
    expect(shown.at(-1)?.streamedText).toBe("0 1 2 ");
    const updates = shown.length;
    vi.advanceTimersToNextFrame();
    expect(shown).toHaveLength(updates);
  });

  it("shows a new session's empty text at once", () => {
    streamPieces(3);
    vi.advanceTimersToNextFrame();
    session.beginGeneration("Mira", 300);
    expect(shown.at(-1)).toMatchObject({ streamedText: "", generationPhase: "connecting" });
  });

  it("catches up with what streamed while nothing watched it", () => {
    stopWatching();
    streamPieces(2);
    vi.advanceTimersToNextFrame();
    stopWatching = effect(() => {
      shown.push(session.paced.value);
    });
    expect(shown.at(-1)?.streamedText).toBe("0 1 ");
  });
});
