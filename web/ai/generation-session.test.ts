import { effect } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  AI_REQUEST_TIMEOUT_MS,
  createGenerationSession,
  type GenerationSession,
  type GenerationSessionHooks,
  type LiveScrollHost,
} from "./generation-session";
import type { StreamTarget } from "./stream-reader";
import { nextTask } from "../shell/next-task";

function speechHooks(streaming: boolean) {
  return { isStreaming: () => streaming, feed: vi.fn(), stop: vi.fn() };
}

function openSession(hooks: Partial<GenerationSessionHooks> = {}) {
  const session = createGenerationSession({ countTokens: () => Promise.resolve(null), ...hooks });
  session.isGenerating.value = true;
  session.beginGeneration("Mira", 300);
  return session;
}

beforeEach(() => {
  vi.useFakeTimers({ now: 10_000 });
});
afterEach(() => {
  vi.useRealTimers();
});

describe("the session's timers", () => {
  it("refreshes the elapsed time every 500 ms and stops at the end", () => {
    const session = openSession();
    vi.advanceTimersByTime(1_499);
    expect(session.generationElapsedMs.value).toBe(1_000);
    session.endGeneration();
    expect(session.generationElapsedMs.value).toBe(1_499);
    vi.advanceTimersByTime(AI_REQUEST_TIMEOUT_MS);
    expect(session.generationElapsedMs.value).toBe(1_499);
    expect(session.generationTimedOut.value).toBe(false);
    expect(session.generationAbortController.value).toBeNull();
  });

  it("aborts the request when five minutes have passed since the start", () => {
    const session = openSession();
    const signal = session.generationAbortController.value!.signal;
    vi.advanceTimersByTime(AI_REQUEST_TIMEOUT_MS - 1);
    expect(signal.aborted).toBe(false);
    vi.advanceTimersByTime(1);
    expect(signal.aborted).toBe(true);
    expect(session.generationTimedOut.value).toBe(true);
    const failure = session.classifyFailure(new Error("The operation was aborted."));
    expect(failure).toEqual({
      cancelled: false,
      error: new Error("Request timed out after 300 seconds"),
    });
  });

  it("starts afresh: a new session drops the old handle and restarts the limit", () => {
    const session = openSession();
    const first = session.generationAbortController.value!;
    vi.advanceTimersByTime(200_000);
    session.beginGeneration("Kai");
    vi.advanceTimersByTime(200_000);
    expect(first.signal.aborted).toBe(false);
    expect(session.generationTimedOut.value).toBe(false);
    expect(session.generationPhase.value).toBe("connecting");
    expect(session.maxTokensRequested.value).toBe(0);
    expect(session.generationSpeaker.value).toBe("Kai");
  });
});

describe("cancelling", () => {
  it("marks the cancel before aborting, stops streamed speech and keeps the phase after the end", () => {
    const speech = speechHooks(true);
    const session = openSession({ speech });
    const signal = session.generationAbortController.value!.signal;
    session.cancelGeneration();
    expect(signal.aborted).toBe(true);
    expect(session.generationCancelledByUser.value).toBe(true);
    expect(speech.stop).toHaveBeenCalledOnce();
    expect(session.classifyFailure(new Error("aborted"))).toEqual({ cancelled: true });
    session.endGeneration();
    expect(session.generationPhase.value).toBe("cancelled");
  });

  it("does nothing outside a session or after the handle was dropped", () => {
    const speech = speechHooks(true);
    const session = openSession({ speech });
    session.endGeneration();
    session.cancelGeneration();
    session.isGenerating.value = false;
    session.cancelGeneration();
    expect(session.generationCancelledByUser.value).toBe(false);
    expect(speech.stop).not.toHaveBeenCalled();
  });
});

describe("appending streamed text", () => {
  it("counts a token per piece, ignores empty pieces and feeds speech", () => {
    const speech = speechHooks(false);
    const session = openSession({ speech });
    vi.advanceTimersByTime(2_000);
    session.appendStreamChunk("Hal");
    session.appendStreamChunk("");
    vi.advanceTimersByTime(1_000);
    session.appendStreamChunk("lo");
    expect(session.streamedText.value).toBe("Hallo");
    expect(session.streamChunkCount.value).toBe(2);
    expect(session.generatedTokenCount.value).toBe(2);
    expect(session.firstTokenAt.value).toBe(12_000);
    expect(session.lastTokenAt.value).toBe(13_000);
    expect(session.timeToFirstTokenMs.value).toBe(2_000);
    expect(session.tokensPerSecond.value).toBe(1);
    expect(session.generationPhase.value).toBe("streaming");
    expect(speech.feed.mock.calls).toEqual([["Hal"], ["lo"]]);
  });

  it("scrolls an unfollowed list at most every 300 ms and only near its end", () => {
    const host = {
      isLiveListShown: () => true,
      followsChat: () => false,
      distanceFromEnd: vi.fn(() => 100),
      scrollToEndOnNextFrame: vi.fn(),
    } satisfies LiveScrollHost;
    const session = openSession({ liveScroll: host });
    vi.advanceTimersByTime(300);
    session.appendStreamChunk("a");
    session.appendStreamChunk("b");
    vi.advanceTimersByTime(300);
    host.distanceFromEnd.mockReturnValue(220);
    session.appendStreamChunk("c");
    host.distanceFromEnd.mockReturnValue(219);
    session.appendStreamChunk("d");
    expect(host.scrollToEndOnNextFrame).toHaveBeenCalledTimes(2);
  });

  it("leaves scrolling to a chat that follows the generation", () => {
    const host = {
      isLiveListShown: () => true,
      followsChat: () => true,
      distanceFromEnd: vi.fn(() => 0),
      scrollToEndOnNextFrame: vi.fn(),
    } satisfies LiveScrollHost;
    const session = openSession({ liveScroll: host });
    vi.advanceTimersByTime(300);
    session.appendStreamChunk("a");
    expect(host.distanceFromEnd).not.toHaveBeenCalled();
    expect(host.scrollToEndOnNextFrame).not.toHaveBeenCalled();
  });
});

describe("the size of a finished output", () => {
  it.each([
    ["the server's count", [12, false], 30, 17, { outputTokens: 17, exact: true }],
    [
      "the streamed count when counting fails",
      [12, false],
      30,
      null,
      { outputTokens: 12, exact: false },
    ],
    ["the estimate for a count of 0", [0, false], 30, 0, { outputTokens: 9, exact: true }],
    ["an exact stream count without asking", [12, true], 30, 99, { outputTokens: 12, exact: true }],
  ] as const)("takes %s", async (_, [streamed, exact], textLength, counted, expected) => {
    const countTokens = vi.fn(() => Promise.resolve(counted));
    const session = openSession({ countTokens });
    session.streamTarget.recordUsage({
      completionTokens: exact ? streamed : null,
      finishReason: "stop",
    });
    if (!exact) session.generatedTokenCount.value = streamed;
    const measure = await session.resolveGeneratedTokenCount("x".repeat(textLength), 0);
    expect(measure).toEqual({ ...expected, maxTokens: 1, finishReason: "stop" });
    expect(countTokens).toHaveBeenCalledTimes(exact ? 0 : 1);
  });

  it("keeps the server's count in the session", async () => {
    const session = openSession({ countTokens: () => Promise.resolve(17) });
    await session.resolveGeneratedTokenCount("text", 512.4);
    expect(session.generatedTokenCount.value).toBe(17);
    expect(session.generatedTokenCountExact.value).toBe(true);
  });
});

describe("a further request of the same session", () => {
  it("starts from an empty text and counters", () => {
    const session = openSession();
    session.appendStreamChunk("erste");
    session.streamTarget.recordUsage({ completionTokens: 9, finishReason: "length" });
    session.resetRequestFields();
    expect(session.streamedText.value).toBe("");
    expect(session.generatedTokenCount.value).toBe(0);
    expect(session.generatedTokenCountExact.value).toBe(false);
    expect(session.finishReason.value).toBeNull();
    expect(session.firstTokenAt.value).toBe(0);
    expect(session.streamChunkCount.value).toBe(0);
  });
});

describe("what the stream brings", () => {
  function watchText(session: GenerationSession) {
    const seen: string[] = [];
    const stop = effect(() => {
      seen.push(session.streamedText.value);
    });
    return { seen, stop };
  }

  it("changes the signals once per task, with the arrival time of the task's first piece", async () => {
    const session = openSession();
    const target = session.streamTarget;
    const { seen, stop } = watchText(session);
    vi.advanceTimersByTime(40);
    target.appendStreamChunk("Die ");
    target.appendStreamChunk("");
    vi.advanceTimersByTime(5);
    target.appendStreamChunk("Straße");
    expect([session.streamedText.value, target.streamedText]).toEqual(["", "Die Straße"]);
    await nextTask();
    expect(seen).toEqual(["", "Die Straße"]);
    expect(session.streamChunkCount.value).toBe(2);
    expect(session.generatedTokenCount.value).toBe(2);
    expect(session.generationPhase.value).toBe("streaming");
    expect([session.firstTokenAt.value, session.lastTokenAt.value]).toEqual([10_040, 10_040]);
    vi.advanceTimersByTime(1_000);
    target.appendStreamChunk(" glänzt");
    await nextTask();
    stop();
    expect(seen).toEqual(["", "Die Straße", "Die Straße glänzt"]);
    expect([session.firstTokenAt.value, session.lastTokenAt.value]).toEqual([10_040, 11_045]);
    expect(session.tokensPerSecond.value).toBeCloseTo(2 / 1.005);
  });

  it("takes the server's count in the same flush: it replaces the pieces before it and stops counting them", async () => {
    const session = openSession();
    const target = session.streamTarget;
    target.appendStreamChunk("a");
    target.recordUsage({ completionTokens: 5, finishReason: null });
    target.appendStreamChunk("b");
    target.recordUsage({ completionTokens: null, finishReason: "length" });
    expect([session.generatedTokenCount.value, session.finishReason.value]).toEqual([0, null]);
    await nextTask();
    expect(session.generatedTokenCount.value).toBe(5);
    expect(session.generatedTokenCountExact.value).toBe(true);
    expect(session.finishReason.value).toBe("length");
    target.appendStreamChunk("c");
    await nextTask();
    expect([session.streamedText.value, session.generatedTokenCount.value]).toEqual(["abc", 5]);
    expect(session.streamChunkCount.value).toBe(3);
  });

  it("does not make an effect that adds a piece depend on the session's figures", () => {
    const session = openSession();
    let runs = 0;
    const stop = effect(() => {
      runs += 1;
      session.appendStreamChunk("a");
    });
    session.streamedText.value = "anders";
    session.streamChunkCount.value = 7;
    session.generatedTokenCount.value = 7;
    session.firstTokenAt.value = 1;
    stop();
    expect(runs).toBe(1);
  });

  it.each([
    [
      "the end of reading",
      (target: StreamTarget) => {
        target.showPieces();
      },
      "ab",
      "streaming",
    ],
    [
      "the end of the stream",
      (target: StreamTarget) => {
        target.setPhase("finishing");
      },
      "ab",
      "finishing",
    ],
    [
      "a whole reply",
      (target: StreamTarget) => {
        target.takeWholeReply("ganz");
      },
      "ganz",
      "streaming",
    ],
    [
      "a cancel",
      (_: StreamTarget, session: GenerationSession) => {
        session.cancelGeneration();
      },
      "ab",
      "cancelled",
    ],
    [
      "the session's end",
      (_: StreamTarget, session: GenerationSession) => {
        session.endGeneration();
      },
      "ab",
      "streaming",
    ],
  ] as const)(
    "shows at once on %s, and the flush that was due changes nothing",
    async (_, step, text, phase) => {
      const session = openSession();
      const target = session.streamTarget;
      target.appendStreamChunk("a");
      target.recordUsage({ completionTokens: null, finishReason: "stop" });
      target.appendStreamChunk("b");
      step(target, session);
      const shown = [
        session.streamedText.value,
        session.generationPhase.value,
        session.finishReason.value,
      ];
      expect(shown).toEqual([text, phase, "stop"]);
      expect(session.streamChunkCount.value).toBe(2);
      const { seen, stop } = watchText(session);
      await nextTask();
      stop();
      expect(seen).toEqual([text]);
      expect(session.generationPhase.value).toBe(phase);
    },
  );

  it("measures the output with the figures held back", async () => {
    const session = openSession();
    session.streamTarget.appendStreamChunk("a");
    session.streamTarget.recordUsage({ completionTokens: 7, finishReason: "stop" });
    const measure = await session.resolveGeneratedTokenCount("a", 300);
    expect(measure).toEqual({ outputTokens: 7, maxTokens: 300, exact: true, finishReason: "stop" });
  });

  it("drops what is held when a further request starts", async () => {
    const session = openSession();
    session.streamTarget.appendStreamChunk("alt");
    session.streamTarget.recordUsage({ completionTokens: 3, finishReason: "stop" });
    session.resetRequestFields();
    await nextTask();
    expect([session.streamedText.value, session.generatedTokenCount.value]).toEqual(["", 0]);
    expect([session.finishReason.value, session.generationPhase.value]).toEqual([
      null,
      "connecting",
    ]);
  });
});
