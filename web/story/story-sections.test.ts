import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAiParams } from "../ai";
import { outputLanguageLine, type ChatMessage, type StorylineSegment } from "../records";
import { rangeFingerprint } from "./fingerprint";
import {
  pickBetterSectionMemory,
  sectionSummaryQualityIssue,
  validateSectionMemory,
} from "./section-checks";
import { evidenceNumbersInSection, inferEvidence } from "./section-evidence";
import { parseSectionMemory, segmentId, segmentStoryText, segmentText } from "./section-memory";
import { requestSectionMemory, type SectionMemoryResult } from "./section-request";
import {
  completion,
  createStoryAi,
  messagesOf,
  TEST_LIMITS,
  TEST_VOICES,
} from "./story-ai-fixture";
import { buildStorySection, countStorySections } from "./story-sections";

afterEach(() => vi.unstubAllGlobals());

function story(messages: ChatMessage[]) {
  return {
    chat: { aiParams: defaultAiParams(), messages },
    limits: TEST_LIMITS,
    voices: TEST_VOICES,
  };
}

const LONG = "x".repeat(70_000);
const PAGE = "Wort ".repeat(2_000); // about 2,900 tokens: one section each

describe("building and counting sections", () => {
  it("numbers every message of the chat and skips system and empty ones inside the section", () => {
    const messages: ChatMessage[] = [
      { role: "system", content: "Start", charId: null },
      { role: "user", content: " Ich trete ein. ", charId: null },
      { role: "ai", content: "<ZANTO_SCENE>Willkommen!</ZANTO_SCENE>", charId: "char_wirt" },
      { role: "ai", content: "   ", charId: "char_wirt" },
      { role: "ai", content: "Jemand ruft.", charId: "char_fremd" },
    ];
    expect(buildStorySection(story(messages), 0, 5)).toEqual({
      source:
        "[M2][Mara] Ich trete ein.\n\n[M3][Wirt] Willkommen!\n\n[M5][AI character] Jemand ruft.",
      boundary: 5,
      blockedByLongMessage: false,
      sourceTokenBudget: 4_200,
    });
  });

  it.each([
    [
      "three system messages, then one too long",
      [
        ["system", "a"],
        ["system", "b"],
        ["system", "c"],
        ["user", LONG],
      ],
      0,
      3,
      true,
    ],
    [
      "two lines, then one too long",
      [
        ["user", "Hallo"],
        ["ai", "Hi"],
        ["user", LONG],
        ["ai", "Ja"],
      ],
      0,
      2,
      false,
    ],
    [
      "a section that starts at the long message",
      [
        ["user", "Hallo"],
        ["ai", "Hi"],
        ["user", LONG],
        ["ai", "Ja"],
      ],
      2,
      2,
      true,
    ],
  ] as const)("%s", (_name, lines, start, boundary, blocked) => {
    const section = buildStorySection(story(messagesOf(...lines)), start, lines.length);
    expect(section).toMatchObject({ boundary, blockedByLongMessage: blocked });
    if (blocked) expect(section.source).toBe("");
  });

  it("counts only sections with text", () => {
    const messages = messagesOf(["user", PAGE], ["ai", PAGE], ["user", PAGE], ["system", "x"]);
    expect(countStorySections(story(messages), 0, 4)).toBe(3);
    expect(countStorySections(story(messages), 3, 4)).toBe(0);
    expect(countStorySections(story(messagesOf(["user", LONG])), 0, 1)).toBe(0);
  });
});

describe("evidence of events", () => {
  it.each([
    ["a cited text and the same message counted from the section", ["M12", 3], [12]],
    ["a number past the section", 25, []],
    ["several numbers in one text", "M10 und M11", [10, 11]],
    ["a fraction rounds", 2.6, [12]],
    ["nothing usable", [null, 0, true, {}], []],
    ["at most eight", [10, 11, 12, 13, 14, 15, 16, 17, 18, 19], [10, 11, 12, 13, 14, 15, 16, 17]],
  ])("%s", (_name, value, expected) => {
    expect(evidenceNumbersInSection(value, 9, 20)).toEqual(expected);
  });

  const noise = Array.from({ length: 200 }, (_, k) => `filler${k}`).join(" ");
  it.each([
    [
      "two shared terms with a short message",
      "Mara opens the old chest",
      ["ai", "Mara opens the chest."],
      [2],
    ],
    ["only one shared term", "Mara sings loudly tonight", ["ai", "Mara walks home."], []],
    [
      "two shared terms with a very long message",
      "Mara opens the old chest",
      ["ai", `Mara opens ${noise}`],
      [],
    ],
    ["fewer than two key terms in the event", "the chest", ["ai", "the chest"], []],
  ] as const)("infers from %s", (_name, event, line, expected) => {
    const messages = messagesOf(["system", "Mara opens the old chest"], line);
    expect(inferEvidence(event, messages, 0, 2, TEST_VOICES, "en")).toEqual(expected);
  });
});

const TAVERN = messagesOf(
  ["user", "Ich betrete die Taverne und suche den Wirt."],
  ["ai", "Der Wirt nickt und zeigt auf eine freie Bank am Feuer."],
  ["user", "Ich verspreche ihm, morgen die Schulden zu bezahlen."],
);
const SOURCE = { messages: TAVERN, voices: TEST_VOICES, language: "de" };

describe("reading a section answer", () => {
  it("keeps grounded events with their positions and drops unproven ones", () => {
    const answer = JSON.stringify({
      summary: "Mara betritt die Taverne. Mara betritt die Taverne.",
      events: [
        {
          kind: "decision",
          text: "Mara verspricht, die Schulden zu zahlen.",
          evidenceMessageNumbers: ["M3"],
        },
        { kind: "plot", text: "Ein Drache erscheint." },
        { kind: "weird", text: "Der Wirt zeigt auf die Bank.", evidence: 2 },
        { kind: "plot", text: "  " },
      ],
      current_state: "Mara sitzt am Feuer.",
    });
    const id = segmentId(TAVERN, 0, 3);
    expect(id).toBe(`S1-3-${rangeFingerprint(TAVERN, 0, 3).slice(0, 8)}`);
    expect(parseSectionMemory(answer, SOURCE, 0, 3)).toEqual({
      id,
      startMessageIndex: 0,
      endMessageIndex: 3,
      sourceFingerprint: rangeFingerprint(TAVERN, 0, 3),
      summary: "Mara betritt die Taverne.",
      currentState: "Mara sitzt am Feuer.",
      events: [
        {
          id: `${id}-E1`,
          kind: "decision",
          text: "Mara verspricht, die Schulden zu zahlen.",
          evidenceMessageNumbers: [3],
        },
        {
          id: `${id}-E3`,
          kind: "plot",
          text: "Der Wirt zeigt auf die Bank.",
          evidenceMessageNumbers: [2],
        },
      ],
    });
  });

  it.each([
    [
      "a prose answer with labels",
      "Summary: Mara betritt die Taverne.\nEvents:\n- Sie setzt sich.",
      "Mara betritt die Taverne.",
    ],
    ["another summary key", '{"zusammenfassung":"Mara zahlt."}', "Mara zahlt."],
    ["an empty summary", '{"summary":"  ","events":[]}', null],
    ["nothing at all", "", null],
  ])("%s", (_name, answer, summary) => {
    const segment = parseSectionMemory(answer, SOURCE, 0, 3);
    expect(segment?.summary ?? null).toBe(summary);
    if (segment) expect(segment.events).toEqual([]);
  });

  it("renders a segment for checks and for the joined story", () => {
    const segment: StorylineSegment = {
      id: "s",
      startMessageIndex: 0,
      endMessageIndex: 3,
      sourceFingerprint: "",
      summary: "Mara kommt an.",
      events: [{ id: "e", kind: "plot", text: "Mara kommt an.", evidenceMessageNumbers: [1] }],
      currentState: "",
    };
    expect(segmentText(segment)).toBe("Mara kommt an.\nMara kommt an.");
    expect(segmentStoryText(segment, "de")).toBe("Mara kommt an.");
  });
});

const SYSTEM_LINES = [
  "You extract grounded episodic memory from one chronological roleplay section.",
  outputLanguageLine("de"),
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

describe("the section request", () => {
  const context = (ai: ReturnType<typeof createStoryAi>["ai"]) => ({
    ...SOURCE,
    ai,
    chat: { aiParams: defaultAiParams() },
    limits: TEST_LIMITS,
  });

  it("sends the first request and the retry exactly", async () => {
    const { ai, bodies } = createStoryAi([
      completion('{"summary":"Mara betritt die Taverne."}', "length"),
      completion('{"summary":"Mara betritt die Taverne."}'),
    ]);
    const first = await requestSectionMemory(context(ai), 0, 3, "QUELLE");
    expect(first).toMatchObject({ finishReason: "length", truncated: true, reason: "" });
    await requestSectionMemory(context(ai), 0, 3, "QUELLE", {
      defect: "wrong output language",
      rejectedDraft: " Entwurf ",
    });
    expect(JSON.stringify(bodies[0])).toBe(
      JSON.stringify({
        messages: [
          { role: "system", content: SYSTEM_LINES.join("\n") },
          { role: "user", content: "<CHAT_SECTION>\nQUELLE\n</CHAT_SECTION>" },
        ],
        temperature: 0.08,
        repetition_penalty: 1.08,
        top_p: 0.9,
        top_k: 30,
        max_tokens: 1_050,
        stream: false,
      }),
    );
    expect(JSON.stringify(bodies[1])).toBe(
      JSON.stringify({
        messages: [
          {
            role: "system",
            content: [
              ...SYSTEM_LINES,
              "RETRY: The previous extraction failed (wrong output language). Rewrite it completely and correct that defect.",
            ].join("\n"),
          },
          {
            role: "user",
            content:
              "<CHAT_SECTION>\nQUELLE\n</CHAT_SECTION>\n<REJECTED_DRAFT>\nEntwurf\n</REJECTED_DRAFT>",
          },
        ],
        temperature: 0.05,
        repetition_penalty: 1.12,
        top_p: 0.9,
        top_k: 30,
        max_tokens: 1_418,
        stream: false,
      }),
    );
  });

  it("reports an unreadable answer and fails on HTTP errors and bodies that are not JSON", async () => {
    const { ai } = createStoryAi([completion("   "), { status: 503 }, "<html>"]);
    await expect(requestSectionMemory(context(ai), 0, 3, "Q")).resolves.toMatchObject({
      segment: null,
      reason: "invalid JSON structure",
    });
    await expect(requestSectionMemory(context(ai), 0, 3, "Q")).rejects.toThrow("AI error: 503");
    await expect(requestSectionMemory(context(ai), 0, 3, "Q")).rejects.toThrow();
  });
});

function result(summary: string | null, truncated = false): SectionMemoryResult {
  const segment =
    summary === null ? null : { ...parseSectionMemory(JSON.stringify({ summary }), SOURCE, 0, 3)! };
  return { segment, finishReason: "", truncated, reason: segment ? "" : "invalid JSON structure" };
}

const GERMAN =
  "Mara betritt die Taverne und der Wirt zeigt ihr einen Platz am Feuer, wo sie wartet.";
const ENGLISH =
  "Mara enters the tavern and the innkeeper shows her a seat by the fire where she waits.";

describe("checking section summaries", () => {
  it.each([
    ["no segment", result(null), "invalid JSON structure"],
    ["a truncated answer", result(GERMAN, true), "response reached token limit"],
    [
      "a left-over marker",
      result(`${GERMAN} </ZANTO_SCENE>`),
      "unremoved marker in section summary",
    ],
    [
      "a refusal",
      result(`As an AI I summarise: ${GERMAN}`),
      "assistant refusal instead of section summary",
    ],
    ["another language", result(ENGLISH), "wrong output language"],
    ["a good summary", result(GERMAN), ""],
  ])("%s", (_name, memory, reason) => {
    expect(validateSectionMemory(memory, "de")).toEqual({ valid: reason === "", reason });
  });

  it("asks for a length that fits the source", () => {
    const twentyWords =
      "Mara geht in die Taverne und spricht mit dem Wirt über die alten Schulden, die sie morgen gerne bezahlen will.";
    const source = "Wort ".repeat(400);
    expect(sectionSummaryQualityIssue(result(twentyWords), source, "de")).toBe(
      "section summary shorter than guideline (20/38 words)",
    );
    expect(sectionSummaryQualityIssue(result(twentyWords), "Wort ".repeat(100), "de")).toBe("");
    expect(sectionSummaryQualityIssue(result("Mara geht."), "Wort Wort Wort", "de")).toBe(
      "section summary shorter than guideline (2/3 words)",
    );
  });

  it.each([
    ["an invalid first", result(null), result(GERMAN), "retried"],
    ["an invalid retry", result(GERMAN), result(ENGLISH), "first"],
    ["a quality issue only in the first", result("Mara geht."), result(GERMAN), "retried"],
    ["a quality issue only in the retry", result(GERMAN), result("Mara geht."), "first"],
    ["more words in the first", result(`${GERMAN} Sie bestellt Met.`), result(GERMAN), "first"],
    ["a tie", result(GERMAN), result(GERMAN), "retried"],
  ])("prefers the right one of two: %s", (_name, first, retried, expected) => {
    const chosen = pickBetterSectionMemory(first, retried, "Wort ".repeat(30), "de");
    expect(chosen).toBe(expected === "first" ? first : retried);
  });
});
