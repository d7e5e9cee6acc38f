import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { aiTaskPhaseLabel, aiTaskTitle } from "./ai-activity";
import { abortError, createAiTaskSlot } from "./ai-task-slot";

function slotWith(busy: { generating?: boolean; image?: boolean } = {}) {
  const isGenerating = signal(busy.generating ?? false);
  const isImageGenerating = signal(busy.image ?? false);
  return { slot: createAiTaskSlot({ isGenerating, isImageGenerating }), isGenerating };
}

beforeEach(() => {
  vi.useFakeTimers({ now: 50_000 });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("claiming the slot", () => {
  it.each([
    ["a chat reply streams", { generating: true }, false],
    ["a picture job runs", { image: true }, false],
    ["nothing runs", {}, true],
  ])("while %s: %s", (_, busy, claimed) => {
    expect(slotWith(busy).slot.beginAiTask("proofreading")).toBe(claimed);
  });

  it("refuses a second task and leaves the running one untouched", () => {
    const { slot } = slotWith();
    slot.beginAiTask("scene-draft");
    vi.advanceTimersByTime(1_000);
    expect(slot.beginAiTask("storyline")).toBe(false);
    expect(slot.aiTaskKind.value).toBe("scene-draft");
    expect(slot.aiTaskPhase.value).toBe("preparing");
    expect(slot.aiTaskStartedAt.value).toBe(50_000);
    expect(slot.aiTaskElapsedMs.value).toBe(1_000);
  });

  it("ticks every 250 ms and releases everything at the end", () => {
    const { slot } = slotWith();
    slot.beginAiTask();
    vi.advanceTimersByTime(740);
    expect(slot.aiTaskElapsedMs.value).toBe(500);
    slot.endAiTask();
    expect(slot.aiTaskElapsedMs.value).toBe(740);
    vi.advanceTimersByTime(1_000);
    expect(slot.aiTaskElapsedMs.value).toBe(740);
    expect(slot.isAiTaskRunning.value).toBe(false);
    expect(slot.aiTaskKind.value).toBe("");
    expect(slot.aiTaskPhase.value).toBe("idle");
    expect(slot.aiTaskAbortController.value).toBeNull();
  });
});

describe("requests and cancels of a task", () => {
  it("fails outside a task", async () => {
    const { slot } = slotWith();
    await expect(slot.aiTaskFetch("http://x/")).rejects.toThrow(
      "Text AI task has no active request controller",
    );
  });

  it("fails at once after a cancel during preparation, and the caller stays silent", async () => {
    // Like the platform's fetch: an aborted signal fails the request before it is sent.
    vi.stubGlobal("fetch", (_url: string, init: RequestInit) =>
      Promise.reject((init.signal as AbortSignal).reason as Error),
    );
    const { slot } = slotWith();
    slot.beginAiTask("lore-draft");
    slot.cancelAiTask();
    slot.cancelAiTask();
    expect(slot.aiTaskPhase.value).toBe("cancelling");
    const failure = await slot.aiTaskFetch("http://x/").catch((error: unknown) => error);
    expect(failure).toMatchObject({ name: "AbortError", message: "User cancelled generation" });
    expect(slot.aiTaskPhase.value).toBe("waiting");
    expect(slot.isAiTaskCancellation(failure)).toBe(true);
    slot.endAiTask();
    expect(slot.isAiTaskCancellation(failure)).toBe(false);
  });

  it("tells a failure apart from a cancel", () => {
    const { slot } = slotWith();
    slot.beginAiTask();
    expect(slot.isAiTaskCancellation(abortError("User cancelled generation"))).toBe(false);
    expect(slot.isAiTaskCancellation(new Error("AI error: 500"))).toBe(false);
  });
});

describe("task texts", () => {
  it.each([
    ["utility", "de", "Die KI arbeitet …"],
    ["", "en", "The AI is working …"],
    ["player-draft-enhancement", "de", "Spielertext wird ausgestaltet"],
    ["storyline", "en", "Updating story so far"],
    ["scene-draft", "xx", "Szene wird erstellt"],
  ] as const)("the title of %j in %s", (kind, language, title) => {
    expect(aiTaskTitle(kind, language)).toBe(title);
  });

  it.each([
    ["preparing", "Anfrage wird vorbereitet"],
    ["waiting", "Die KI arbeitet …"],
    ["idle", "Die KI arbeitet …"],
    ["cancelling", "Abbruch wird ausgeführt …"],
  ] as const)("the phase %s", (phase, label) => {
    expect(aiTaskPhaseLabel(phase, "de")).toBe(label);
  });
});
