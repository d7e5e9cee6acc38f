import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAiTaskSlot, createKoboldClient, type KoboldStatus } from "../ai";
import type { ChatRecord, StorylineSettings } from "../records";
import type { Language } from "../shell/languages";
import { storyHooks } from "./chat-story-hooks";
import { createStorylineCells } from "./storyline-cells";
import { emptyStoryline } from "./storyline-state";
import { createStorylineModel } from "./storyline-model";
import { TEST_LIMITS, TEST_VOICES } from "./story-ai-fixture";

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function chat(id: string, lastError = ""): ChatRecord {
  return {
    id,
    mode: "roleplay",
    messages: [],
    storyline: { ...emptyStoryline("de"), lastError },
  } as unknown as ChatRecord;
}

function setUp() {
  const slot = createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
  // The text AI is stopped, so every run that starts ends at its entry check, which reads it.
  const runs = vi.fn((): KoboldStatus => "stopped");
  const koboldStatus = {
    get value() {
      return runs();
    },
  };
  const model = createStorylineModel(
    {
      chats: signal<readonly ChatRecord[]>([
        chat("chat_a"),
        chat("chat_b"),
        chat("chat_x", "Fehler"),
      ]),
      story: storyHooks("de"),
      settings: signal<StorylineSettings>({
        enabled: true,
        updateEveryMessages: 20,
        detailLevel: "balanced",
        verificationEnabled: false,
      }),
      language: signal<Language>("de"),
      slot,
      client: createKoboldClient(),
      koboldStatus,
      isGenerating: signal(false),
      isImageGenerating: signal(false),
      limits: () => TEST_LIMITS,
      voices: () => TEST_VOICES,
      errorText: String,
      storylineOpen: signal(false),
    },
    createStorylineCells(),
  );
  return { model, runs };
}

describe("the story memory's timers", () => {
  it("keeps each outcome 7 s, and a new outcome for another chat replaces it at once", () => {
    const { model } = setUp();
    model.showStorylineOutcome("chat_a", true);
    expect(model.outcome.value).toMatchObject({
      chatId: "chat_a",
      kind: "success",
      text: "✓ Handlungsaktualisierung abgeschlossen. Die zurückgehaltene KI-Antwort ist jetzt sichtbar.",
    });
    vi.advanceTimersByTime(6_999);
    expect(model.outcome.value?.chatId).toBe("chat_a");
    vi.advanceTimersByTime(1);
    expect(model.outcome.value).toBeNull();

    model.showStorylineOutcome("chat_a", false);
    vi.advanceTimersByTime(3_000);
    model.showStorylineOutcome("chat_b", true);
    expect(model.outcome.value?.chatId).toBe("chat_b");
    vi.advanceTimersByTime(4_000);
    expect(model.outcome.value?.chatId).toBe("chat_b");
    vi.advanceTimersByTime(3_000);
    expect(model.outcome.value).toBeNull();
  });

  it("runs one automatic update 600 ms after the last schedule, for paused chats none", () => {
    const { model, runs } = setUp();
    model.scheduleStorylineUpdate("chat_a");
    vi.advanceTimersByTime(500);
    model.scheduleStorylineUpdate("chat_b");
    vi.advanceTimersByTime(599);
    expect(runs).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(runs).toHaveBeenCalledOnce();

    model.scheduleStorylineUpdate("chat_x");
    model.scheduleStorylineUpdate("chat_a");
    model.dispose();
    vi.advanceTimersByTime(1_000);
    expect(runs).toHaveBeenCalledOnce();
  });
});
