import { signal } from "@preact/signals";
import { bench, describe, vi } from "vitest";
import { createAiTaskSlot, createKoboldClient, defaultAiParams, normalizeAiParams } from "../ai";
import {
  normalizeChat,
  updateChat,
  type ChatMessage,
  type ChatRecord,
  type StorylineSegment,
} from "../records";
import { storyHooks } from "./chat-story-hooks";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { germanText } from "./german-text-fixture";
import { segmentId } from "./section-memory";
import { TEST_LIMITS, TEST_VOICES } from "./story-ai-fixture";
import { summaryTargetWords } from "./storyline-budgets";
import { runStorylineUpdate, type StorylineRunDeps } from "./update-run";

// An automatic update of a long chat must cost in proportion to its new messages: a chat of
// 2,000 messages with 150 stored segments and 20 new messages, the model answering at once.
// The run's own work is meant to stay under 100 ms, one `updateChat` of that chat under 5 ms.

const MESSAGE_COUNT = 2_000;
const COVERED = 1_969;
const SEGMENTS = 150;
const hooks = storyHooks("de");

const messages: ChatMessage[] = Array.from({ length: MESSAGE_COUNT }, (_, index) => ({
  role: index % 2 === 0 ? "user" : "ai",
  content: `Mara und der Wirt sprechen zum ${index + 1}. Mal über die alte Truhe im Keller.`,
  charId: index % 2 === 0 ? null : "char_wirt",
}));

/** Summaries whose joined text already has the story's length, so the synthesis sends nothing. */
function storedSegments(): StorylineSegment[] {
  const target = summaryTargetWords("balanced", { aiParams: defaultAiParams() }, TEST_LIMITS);
  const sentences = germanText(target).split(/(?<=\.)\s+/);
  const step = Math.ceil(COVERED / SEGMENTS);
  return Array.from({ length: SEGMENTS }, (_, index) => {
    const start = index * step;
    const end = index === SEGMENTS - 1 ? COVERED : Math.min(COVERED, start + step);
    const share = sentences.filter((_, position) => position % SEGMENTS === index);
    return {
      id: segmentId(messages, start, end),
      startMessageIndex: start,
      endMessageIndex: end,
      sourceFingerprint: rangeFingerprint(messages, start, end),
      summary: share.join(" ") || "Die Nacht bleibt ruhig.",
      events: [],
      currentState: "",
    };
  });
}

const segments = storedSegments();
const chat = normalizeChat(
  {
    id: "chat_long",
    mode: "roleplay",
    playerId: "player_mara",
    charId: "char_wirt",
    messages,
    storyline: {
      privacyVersion: 1,
      text: segments.map((segment) => segment.summary).join(" "),
      language: "de",
      coveredMessageCount: COVERED,
      sourceFingerprint: fingerprintMessages(messages, COVERED),
      verificationStatus: "verified",
      segments,
    },
  },
  {
    story: hooks,
    normalizeParams: (value) => normalizeAiParams(value, defaultAiParams()),
    matchingPresetId: () => null,
  },
);
if (!chat) throw new Error("The benchmark chat did not load");
const storedChat: ChatRecord = chat;

const SECTION_ANSWER = JSON.stringify({
  choices: [
    {
      message: {
        content: JSON.stringify({
          summary:
            "Mara öffnet mit dem Wirt die Truhe im Keller und findet darin einen alten Brief ihrer Mutter. Der Wirt erzählt ihr, dass die Mutter vor vielen Jahren hier gewohnt hat, und bittet sie, den Brief erst morgen zu lesen.",
        }),
      },
      finish_reason: "stop",
    },
  ],
});

vi.stubGlobal("fetch", () => Promise.resolve(new Response(SECTION_ANSWER, { status: 200 })));

const chats = { value: [storedChat] as readonly ChatRecord[] };
const slot = createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
const deps: StorylineRunDeps = {
  chats,
  story: hooks,
  settings: {
    value: {
      enabled: true,
      updateEveryMessages: 20,
      detailLevel: "balanced",
      verificationEnabled: false,
    },
  },
  language: { value: "de" },
  slot,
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

describe("story-so-far updates of a long chat", () => {
  bench(
    "automatic update of 20 new messages after 150 stored segments",
    async () => {
      chats.value = [storedChat];
      const outcome = await runStorylineUpdate(deps, storedChat.id, "auto", 1);
      if (outcome !== "updated") throw new Error(`The update ended ${outcome}`);
    },
    { throws: true },
  );

  bench("updateChat of a chat with 2,000 messages and 150 segments", () => {
    chats.value = [storedChat];
    updateChat(chats, storedChat.id, () => undefined, { story: hooks });
  });
});
