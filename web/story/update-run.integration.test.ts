// An update run over real HTTP against the compiled KoboldCpp stand-in: every request of a run
// arrives byte for byte as the model is meant to read it (section, its retry, the fact check and
// its strict form, the merge), and a fact check the server refuses is recorded as a technical
// failure without a retry, the story being committed as "unavailable" rather than lost.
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

const SECTION_SOURCE = Array.from({ length: 8 }, (_, k) => {
  const number = 10 + k;
  const speaker = number % 2 === 0 ? "Wirt" : "Mara";
  return `[M${number}][${speaker}] Mara und der Wirt sprechen zum ${number}. Mal über die alte Truhe im Keller.`;
}).join("\n\n");

const GERMAN_OUTPUT =
  "MANDATORY OUTPUT LANGUAGE: Deutsch. Every natural-language sentence and every JSON text value must be written only in Deutsch. Translate the meaning of source passages written in any other language; never copy foreign-language sentences into the result. Proper names and fixed work titles are the only exceptions.";

const SECTION_SYSTEM = [
  "You extract grounded episodic memory from one chronological roleplay section.",
  GERMAN_OUTPUT,
  "Summarize only this section. Do not continue the story and do not use outside knowledge.",
  "Preserve material actions, discoveries, relationship changes, decisions, promises, boundaries, conflicts, plans and unresolved matters.",
  "Ignore decorative prose unless it changes the scene, relationship or future action.",
  "Never invent age, occupation, clothing, home, motive, date, place, relationship or outcome.",
  "The summary should normally contain 60 to 110 words, scaled down only when the source is genuinely small.",
  "Return 2 to 8 distinct material events when the source supports them. Each event must cite one or more source message numbers shown as M<number>.",
  "If you cannot cite an M<number> visibly present in the section, omit that event. Never return an event without evidence.",
  "currentState must describe the scene and relationship state at the end of this section in one or two factual sentences.",
  "Return JSON only with this schema:",
  '{"summary":"chronological section summary","events":[{"kind":"plot|relationship|decision|boundary|open_thread|resolution","text":"one grounded event","evidenceMessageNumbers":[1]}],"currentState":"state at section end"}',
];

const CHECK_SYSTEM = [
  "You are a highly conservative factual consistency checker. Compare the candidate summary only with the supplied support text.",
  "Report direct contradictions, material factual claims with no support, and material plot or relationship events completely missing from the candidate.",
  "Unsupported ages, occupations, homes, biographies, meeting methods, relationships, possessions, dates, places, injuries, deaths and outcomes are issues even when they do not directly contradict another sentence.",
  "A missing_event must be a consequential event, decision, promise, boundary, conflict, relationship change, current plan or unresolved matter. Never report decorative detail or an event already represented by a faithful paraphrase.",
  "Do not report compression, changed wording, reasonable coreference or uncertainty retained from the source.",
  "For direct_contradiction and unsupported_claim, claim must be an exact continuous quote from the candidate.",
  "For missing_event, claim must instead be an exact continuous quote from the support that proves the omitted event.",
  "For direct_contradiction, evidence must be an exact continuous quote from the support. For unsupported_claim and missing_event, use an empty evidence string.",
  "Use confidence below 0.95 whenever there is any ambiguity.",
  'Return JSON only: {"issues":[{"claim":"exact quote","evidence":"exact quote or empty","reason":"direct_contradiction or unsupported_claim or missing_event","confidence":0.0}]}',
  'Return {"issues":[]} only when every material factual claim is supported, no direct contradiction exists, and all consequential events are represented.',
].join("\n");

const STRICT_CHECK_SYSTEM = [
  "Check CANDIDATE only against SUPPORT. Return one JSON object and no other text.",
  'Schema: {"issues":[{"claim":"exact quote","evidence":"exact support quote or empty","reason":"direct_contradiction|unsupported_claim|missing_event","confidence":0.0}]}',
  'Use {"issues":[]} when no certain material issue exists. No Markdown, explanation or thinking tags.',
  "Only report confidence 0.95 or higher when exact quotes prove the issue.",
].join("\n");

interface Sampling {
  temperature: number;
  repetition_penalty: number;
  top_p: number;
  top_k: number;
  max_tokens: number;
}

/** A request body as the model server must receive it: keys in this order, nothing else. */
function body(system: string, user: string, sampling: Sampling): string {
  return JSON.stringify({
    messages: [
      { role: "system", content: system },
      { role: "user", content: user },
    ],
    ...sampling,
    stream: false,
  });
}

const checkUser = (candidate: string) =>
  `<SUPPORT>\n${SECTION_SOURCE}\n</SUPPORT>\n<CANDIDATE>\n${candidate}\n</CANDIDATE>`;
const CHECK: Sampling = {
  temperature: 0.05,
  repetition_penalty: 1.05,
  top_p: 1,
  top_k: 0,
  max_tokens: 700,
};
const STRICT_CHECK: Sampling = {
  temperature: 0,
  repetition_penalty: 1,
  top_p: 1,
  top_k: 0,
  max_tokens: 420,
};

describe("an update run against KoboldCpp", () => {
  it("sends the section, the fact check, its strict form, the section's retry and the merge exactly", async () => {
    const chat = storedChat();
    const firstId = segmentId(chat.messages, 0, 9);
    const sectionId = segmentId(chat.messages, 9, 17);
    const retried =
      "Mara und der Wirt sprechen mehrmals über die alte Truhe im Keller. Der Wirt hört ihr zu und bleibt bei ihr, während sie immer wieder nach der Truhe fragt.";
    const claim = "findet darin einen alten Brief ihrer Mutter";
    const story = germanText(320);
    await queueReplies(
      { text: JSON.stringify({ summary: SECTION_SUMMARY }) },
      { text: "" },
      {
        text: JSON.stringify({
          issues: [
            {
              claim,
              evidence: "über die alte Truhe im Keller",
              reason: "direct_contradiction",
              confidence: 0.99,
            },
          ],
        }),
      },
      { text: JSON.stringify({ summary: retried }) },
      { text: '{"issues":[]}' },
      { text: JSON.stringify({ summary: story, coveredUnitIds: [firstId, sectionId] }) },
    );
    const chats = { value: [chat] as readonly ChatRecord[] };
    await expect(runStorylineUpdate(runDeps(chats), chat.id, "auto", 1)).resolves.toBe("updated");

    const requests = await loggedCompletions();
    const section: Sampling = {
      temperature: 0.08,
      repetition_penalty: 1.08,
      top_p: 0.9,
      top_k: 30,
      max_tokens: 1_050,
    };
    const units = [
      `<MEMORY_UNIT id="${firstId}">\nMessages M1–M9\nSection summary: ${FIRST_SUMMARY}\n</MEMORY_UNIT>`,
      `<MEMORY_UNIT id="${sectionId}">\nMessages M10–M17\nSection summary: ${retried}\n</MEMORY_UNIT>`,
    ].join("\n\n");
    const merge = [
      "You are a conservative continuity editor for a fictional roleplay.",
      GERMAN_OUTPUT,
      "Merge every supplied memory unit into one chronological account. Use no outside knowledge.",
      "Preserve material actions, relationship development, discoveries, decisions, promises, boundaries, conflicts, plans and unresolved matters.",
      "Static biography or decorative details belong only when they materially affect the established story.",
      "Do not invent, repeat, continue or reinterpret the story. State uncertainty as uncertainty.",
      "Aim for 420 words when the supplied facts support that length. Do not collapse a substantial history into a short scene description.",
      "This is the final user-visible Story so far. It must represent the entire supplied chronology, not merely the last unit.",
      `Return JSON only: {"summary":"complete chronological account","coveredUnitIds":["${firstId}","${sectionId}"]}`,
      "coveredUnitIds must contain every supplied id exactly once. Never claim an id that was not supplied.",
    ].join("\n");
    expect(requests.map((request) => request.body)).toEqual([
      body(
        SECTION_SYSTEM.join("\n"),
        `<CHAT_SECTION>\n${SECTION_SOURCE}\n</CHAT_SECTION>`,
        section,
      ),
      body(CHECK_SYSTEM, checkUser(SECTION_SUMMARY), CHECK),
      body(STRICT_CHECK_SYSTEM, checkUser(SECTION_SUMMARY), STRICT_CHECK),
      body(
        [
          ...SECTION_SYSTEM,
          `RETRY: The previous extraction failed (direct_contradiction: ${claim}). Rewrite it completely and correct that defect.`,
        ].join("\n"),
        `<CHAT_SECTION>\n${SECTION_SOURCE}\n</CHAT_SECTION>\n<REJECTED_DRAFT>\n${SECTION_SUMMARY}\n</REJECTED_DRAFT>`,
        { ...section, temperature: 0.05, repetition_penalty: 1.12, max_tokens: 1_418 },
      ),
      body(CHECK_SYSTEM, checkUser(retried), CHECK),
      body(merge, units, {
        temperature: 0.08,
        repetition_penalty: 1.08,
        top_p: 0.9,
        top_k: 30,
        max_tokens: 950,
      }),
    ]);
    for (const request of requests) {
      expect(request).toMatchObject({ method: "POST", path: "/v1/chat/completions" });
      expect(
        Object.entries(request.headers).find(([name]) => name.toLowerCase() === "content-type"),
      ).toEqual([expect.any(String), "application/json"]);
    }
    expect(chats.value[0]?.storyline).toMatchObject({
      text: story,
      coveredMessageCount: 17,
      verificationStatus: "verified",
      warnings: [],
      segments: [{ id: firstId }, { id: sectionId, summary: retried }],
    });
  });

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
