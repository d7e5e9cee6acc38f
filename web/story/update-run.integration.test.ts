// An update run over real HTTP against the compiled KoboldCpp stand-in: a fact check the server
// refuses is recorded as a technical failure without a retry, and the story is committed as
// "unavailable" rather than lost.
import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  loggedCompletions,
  queueReplies,
  resetFakeKobold,
} from "../../tests/e2e/harness/fake-kobold-http";
import { createAiTaskSlot, createKoboldClient, defaultAiParams, normalizeAiParams } from "../ai";
import { normalizeChat, type ChatMessage, type ChatRecord } from "../records";
import { storyHooks } from "./chat-story-hooks";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { germanText } from "./german-text-fixture";
import { segmentId } from "./section-memory";
import { TEST_LIMITS, TEST_VOICES } from "./story-ai-fixture";
import { runStorylineUpdate, type StorylineRunDeps } from "./update-run";

beforeEach(async () => {
  await resetFakeKobold();
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
});

const hooks = storyHooks("de");
const FIRST_SUMMARY =
  "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.";
const SECTION_SUMMARY =
  "Mara öffnet mit dem Wirt die Truhe im Keller und findet darin einen alten Brief ihrer Mutter. Der Wirt erzählt ihr, dass die Mutter vor vielen Jahren hier gewohnt hat, und bittet sie, den Brief erst morgen zu lesen.";

function storedChat(): ChatRecord {
  const messages: ChatMessage[] = Array.from({ length: 28 }, (_, index) => ({
    role: index % 2 === 0 ? "user" : "ai",
    content: `Mara und der Wirt sprechen zum ${index + 1}. Mal über die alte Truhe im Keller.`,
    charId: index % 2 === 0 ? null : "char_wirt",
  }));
  const chat = normalizeChat(
    {
      id: "chat_taverne",
      mode: "roleplay",
      playerId: "player_mara",
      charId: "char_wirt",
      messages,
      storyline: {
        privacyVersion: 1,
        text: FIRST_SUMMARY,
        language: "de",
        coveredMessageCount: 9,
        sourceFingerprint: fingerprintMessages(messages, 9),
        verificationStatus: "verified",
        segments: [
          {
            id: segmentId(messages, 0, 9),
            startMessageIndex: 0,
            endMessageIndex: 9,
            sourceFingerprint: rangeFingerprint(messages, 0, 9),
            summary: FIRST_SUMMARY,
            events: [],
            currentState: "",
          },
        ],
      },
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

function runDeps(chats: { value: readonly ChatRecord[] }): StorylineRunDeps {
  return {
    chats,
    story: hooks,
    settings: {
      value: {
        enabled: true,
        updateEveryMessages: 20,
        detailLevel: "balanced",
        verificationEnabled: true,
      },
    },
    language: { value: "de" },
    slot: createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) }),
    client: createKoboldClient(),
    koboldStatus: { value: "ready" },
    isGenerating: { value: false },
    isImageGenerating: { value: false },
    limits: () => TEST_LIMITS,
    voices: () => TEST_VOICES,
    errorText: String,
    cells: {
      updatingChatId: { value: "" },
      notice: { value: "" },
      draft: { value: "" },
      workspaceChatId: () => "",
      setProgress: () => undefined,
      resetProgress: () => undefined,
    },
    isCurrent: () => true,
  };
}

describe("an update run against KoboldCpp", () => {
  it("records a refused fact check as an HTTP failure without retry and commits as unavailable", async () => {
    const chat = storedChat();
    const story = germanText(320);
    await queueReplies(
      { text: JSON.stringify({ summary: SECTION_SUMMARY }) },
      { status: 503, error_body: "busy" },
      {
        text: JSON.stringify({
          summary: story,
          coveredUnitIds: [segmentId(chat.messages, 0, 9), segmentId(chat.messages, 9, 17)],
        }),
      },
    );
    const chats = { value: [chat] as readonly ChatRecord[] };
    await expect(runStorylineUpdate(runDeps(chats), chat.id, "auto", 1)).resolves.toBe("updated");

    const bodies = (await loggedCompletions()).map((request) => request.json) as {
      stream?: boolean;
      messages: { role: string; content: string }[];
    }[];
    expect(bodies).toHaveLength(3);
    for (const body of bodies) {
      expect(body.stream).not.toBe(true);
      expect(body.messages.map((message) => message.role)).toEqual(["system", "user"]);
    }
    expect(bodies[0]?.messages[1]?.content).toContain("Mal über die alte Truhe im Keller.");
    expect(chats.value[0]?.storyline).toMatchObject({
      text: story,
      coveredMessageCount: 17,
      verificationStatus: "unavailable",
      verificationErrors: [{ sectionStart: 10, sectionEnd: 17, code: "http-error" }],
      lastError: "",
    });
  });
});
