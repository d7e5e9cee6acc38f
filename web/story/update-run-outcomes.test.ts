import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAiParams, normalizeAiParams, type KoboldStatus } from "../ai";
import {
  normalizeChat,
  type ChatMessage,
  type ChatRecord,
  type StorylineSettings,
  type StorylineState,
} from "../records";
import { storyHooks } from "./chat-story-hooks";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { germanText } from "./german-text-fixture";
import { segmentId } from "./section-memory";
import {
  completion,
  createStoryAi,
  TEST_LIMITS,
  TEST_VOICES,
  type ScriptedAnswer,
} from "./story-ai-fixture";
import { emptyStoryline } from "./storyline-state";
import { runStorylineUpdate, type StorylineRunDeps } from "./update-run";
import type { StorylineUpdateMode } from "./update-plan";
import { autoUpdatePausedText, chatChangedText, incompleteRebuildText } from "./update-texts";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

/** A model server that takes the request and never answers. */
function neverAnswered(_url: string, init: RequestInit): Promise<Response> {
  return new Promise((_resolve, reject) => {
    init.signal?.addEventListener("abort", () => {
      reject(new DOMException("The operation was aborted.", "AbortError"));
    });
  });
}

const CHAT_ID = "chat_taverne";
const hooks = storyHooks("de");

function messages(count: number): ChatMessage[] {
  return Array.from({ length: count }, (_, index) => ({
    role: index % 2 === 0 ? "user" : "ai",
    content: `Mara und der Wirt sprechen zum ${index + 1}. Mal über die alte Truhe im Keller.`,
    charId: index % 2 === 0 ? null : "char_wirt",
  }));
}

function storyOf(list: ChatMessage[], covered: number): StorylineState {
  return {
    ...emptyStoryline("de"),
    text: "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.",
    coveredMessageCount: covered,
    sourceFingerprint: fingerprintMessages(list, covered),
    history: [],
    segments: [
      {
        id: segmentId(list, 0, covered),
        startMessageIndex: 0,
        endMessageIndex: covered,
        sourceFingerprint: rangeFingerprint(list, 0, covered),
        summary: "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.",
        events: [],
        currentState: "",
      },
    ],
  };
}

function chatOf(count: number, change: Partial<StorylineState> = {}): ChatRecord {
  const list = messages(count);
  const chat = normalizeChat(
    {
      id: CHAT_ID,
      mode: "roleplay",
      playerId: "player_mara",
      charId: "char_wirt",
      messages: list,
      storyline: { ...storyOf(list, 9), ...change },
    },
    {
      story: hooks,
      normalizeParams: (value) => normalizeAiParams(value, defaultAiParams()),
      matchingPresetId: () => null,
    },
  );
  if (!chat) throw new Error("The test chat did not load");
  return chat;
}

interface Setup {
  chat?: ChatRecord;
  settings?: Partial<StorylineSettings>;
  koboldStatus?: KoboldStatus;
  /** Runs while the model answers the first request. */
  duringFirstRequest?: (deps: StorylineRunDeps) => void;
}

const SECTION_SUMMARY =
  "Mara öffnet mit dem Wirt die Truhe im Keller und findet darin einen alten Brief ihrer Mutter. Der Wirt erzählt ihr, dass die Mutter vor vielen Jahren hier gewohnt hat, und bittet sie, den Brief erst morgen zu lesen.";
const STORY = germanText(320);

function goodAnswers(chat: ChatRecord, start = 9, end = 17): ScriptedAnswer[] {
  return [
    completion(JSON.stringify({ summary: SECTION_SUMMARY })),
    completion(
      JSON.stringify({
        summary: STORY,
        coveredUnitIds: [segmentId(chat.messages, 0, 9), segmentId(chat.messages, start, end)],
      }),
    ),
  ];
}

function setUp(answers: ScriptedAnswer[], setup: Setup = {}) {
  const { ai, bodies, slot } = createStoryAi(answers);
  slot.endAiTask();
  const chats = { value: [setup.chat ?? chatOf(28)] as readonly ChatRecord[] };
  const cells = {
    updatingChatId: { value: "" },
    notice: { value: "" },
    draft: { value: "" },
    workspaceChatId: () => "",
    setProgress: vi.fn(),
    resetProgress: vi.fn(),
  };
  const deps: StorylineRunDeps = {
    chats,
    story: hooks,
    settings: {
      value: {
        enabled: true,
        updateEveryMessages: 20,
        detailLevel: "balanced",
        verificationEnabled: false,
        ...setup.settings,
      },
    },
    language: { value: "de" },
    slot,
    client: ai.client,
    koboldStatus: { value: setup.koboldStatus ?? "ready" },
    isGenerating: { value: false },
    isImageGenerating: { value: false },
    limits: () => TEST_LIMITS,
    voices: () => TEST_VOICES,
    errorText: (error) => `KI-Fehler: ${error instanceof Error ? error.message : String(error)}`,
    cells,
    isCurrent: () => true,
  };
  const realFetch = globalThis.fetch;
  let first = true;
  vi.stubGlobal("fetch", (url: string, init: RequestInit) => {
    if (first) setup.duringFirstRequest?.(deps);
    first = false;
    return realFetch(url, init);
  });
  const story = () => chats.value[0]?.storyline;
  return { deps, bodies, slot, cells, story };
}

describe("an update run", () => {
  it("commits the summarised stretch and releases the slot, the mark and the progress", async () => {
    const chat = chatOf(28);
    const { deps, story, slot, cells } = setUp(goodAnswers(chat), { chat });
    await expect(runStorylineUpdate(deps, CHAT_ID, "auto", 1)).resolves.toBe("updated");
    expect(story()).toMatchObject({
      text: STORY,
      coveredMessageCount: 17,
      sourceFingerprint: fingerprintMessages(chat.messages, 17),
      verificationStatus: "never",
      lastError: "",
      history: [{ text: chat.storyline.text, coveredMessageCount: 9 }],
    });
    expect(story()?.segments.map((segment) => segment.endMessageIndex)).toEqual([9, 17]);
    expect(slot.isAiTaskRunning.value).toBe(false);
    expect(cells.updatingChatId.value).toBe("");
    expect(cells.resetProgress).toHaveBeenCalledOnce();
  });

  it("holds the user's rebuild as a proposal for review", async () => {
    const chat = chatOf(28);
    const { deps, story } = setUp(
      [
        completion(JSON.stringify({ summary: SECTION_SUMMARY })),
        completion(JSON.stringify({ summary: SECTION_SUMMARY })),
        completion(JSON.stringify({ summary: STORY })),
      ],
      { chat },
    );
    const outcome = await runStorylineUpdate(deps, CHAT_ID, "rebuild");
    expect(outcome).toBe("updated");
    expect(story()).toMatchObject({
      text: chat.storyline.text,
      pendingReason: "manual-review",
      pendingCoveredMessageCount: 28,
    });
  });

  it.each<[string, Setup, StorylineUpdateMode]>([
    ["the feature is off", { settings: { enabled: false } }, "auto"],
    ["the text AI is not ready", { koboldStatus: "loading" }, "force"],
    ["a proposal waits", { chat: chatOf(28, { pendingText: "Vorschlag." }) }, "force"],
    ["an automatic run meets a paused chat", { chat: chatOf(28, { lastError: "Fehler" }) }, "auto"],
    ["too few messages are new", { chat: chatOf(20) }, "auto"],
  ])("does nothing when %s", async (_name, setup, mode) => {
    const { deps, bodies, story } = setUp([], setup);
    const before = structuredClone(story());
    await expect(runStorylineUpdate(deps, CHAT_ID, mode)).resolves.toBe("nothing");
    expect(bodies).toHaveLength(0);
    expect(story()).toEqual(before);
  });

  it("tells the user when the update button finds nothing before the recent window", async () => {
    const { deps, cells } = setUp([], { chat: chatOf(21) });
    await expect(runStorylineUpdate(deps, CHAT_ID, "force")).resolves.toBe("nothing");
    expect(cells.notice.value).toBe(
      "Es gibt noch nicht genügend neue Chatbeiträge für eine weitere Zusammenfassung.",
    );
  });

  it.each<[string, ScriptedAnswer | null, string]>([
    ["an HTTP error", { status: 503 }, "AI error: 503"],
    ["a lost connection", new TypeError("Failed to fetch"), "Failed to fetch"],
    ["a time-out", null, "Request timed out after 300 seconds"],
  ])(
    "records %s and pauses, leaving text, segments and history",
    async (_name, answer, message) => {
      vi.useFakeTimers();
      const { deps, story } = setUp(answer === null ? [] : [answer]);
      if (answer === null) vi.stubGlobal("fetch", neverAnswered);
      const before = structuredClone(story());
      vi.spyOn(console, "error").mockImplementation(() => undefined);
      const run = runStorylineUpdate(deps, CHAT_ID, "auto", 1);
      await vi.advanceTimersByTimeAsync(300_000);
      await expect(run).resolves.toBe("failed");
      expect(story()?.lastError).toBe(`KI-Fehler: ${message} ${autoUpdatePausedText("de")}`);
      expect({ ...story(), lastError: "" }).toEqual(before);
    },
  );

  it("leaves no trace when the user cancels during a request", async () => {
    const chat = chatOf(28);
    const { deps, story } = setUp(goodAnswers(chat), {
      chat,
      duringFirstRequest: (run) => {
        run.slot.cancelAiTask();
      },
    });
    const before = structuredClone(story());
    await expect(runStorylineUpdate(deps, CHAT_ID, "auto", 1)).resolves.toBe("nothing");
    expect(story()).toEqual(before);
  });

  it("marks the story for a rebuild when the chat changed inside the stretch meanwhile", async () => {
    const chat = chatOf(28);
    const { deps, story } = setUp(goodAnswers(chat), {
      chat,
      duringFirstRequest: (run) => {
        const edited = structuredClone(chat);
        const message = edited.messages[12];
        if (message) message.content = "Eine ganz andere Szene.";
        run.chats.value = [edited];
      },
    });
    await expect(runStorylineUpdate(deps, CHAT_ID, "auto", 1)).resolves.toBe("failed");
    expect(story()).toMatchObject({ needsRebuild: true, lastError: chatChangedText("de") });
  });

  it("cannot extend a story whose text was emptied by hand", async () => {
    const chat = chatOf(40, { text: "", segments: [] });
    const { deps, bodies, story } = setUp([], { chat });
    await expect(runStorylineUpdate(deps, CHAT_ID, "force")).resolves.toBe("failed");
    expect(bodies).toHaveLength(0);
    expect(story()).toMatchObject({
      needsRebuild: true,
      lastError: incompleteRebuildText(9, 40, "de"),
    });
  });
});
