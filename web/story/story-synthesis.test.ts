import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAiParams, estimateTokens } from "../ai";
import { renderMemoryUnits, segmentToMemoryUnit } from "./memory-units";
import { countWords, type StorylineSegment } from "../records";
import { germanText } from "./german-text-fixture";
import {
  mergeSystemPrompt,
  validateMerge,
  type MergeResult,
  type SynthesisContext,
} from "./memory-merge";
import { completion, createStoryAi, TEST_LIMITS, type ScriptedAnswer } from "./story-ai-fixture";
import { batchMemoryUnits, mergeInputBudget, synthesiseStory } from "./story-synthesis";
import { storylineFailureText } from "./storyline-failure-text";
import { repetitionRatio } from "./sentence-measures";

afterEach(() => vi.unstubAllGlobals());

function context(answers: ScriptedAnswer[], contextTokens = 8_192) {
  const { ai, bodies } = createStoryAi(answers);
  const synthesis: SynthesisContext = {
    ai,
    chat: { aiParams: { ...defaultAiParams(), context_tokens: contextTokens } },
    limits: TEST_LIMITS,
    language: "de",
    detailLevel: "balanced",
    isCancellation: () => false,
  };
  return { synthesis, bodies };
}

function segment(index: number, summary: string): StorylineSegment {
  return {
    id: `S${index}`,
    startMessageIndex: index * 10,
    endMessageIndex: index * 10 + 10,
    sourceFingerprint: "",
    summary,
    events: [],
    currentState: "",
  };
}

const merged = (text: string, ids: string[]) =>
  completion(JSON.stringify({ summary: text, coveredUnitIds: ids }));

describe("the prose fixture", () => {
  it("counts exactly and does not repeat itself", () => {
    expect(countWords(germanText(350))).toBe(350);
    expect(repetitionRatio(germanText(350), "de")).toBeLessThan(0.16);
  });
});

describe("writing the story from segments", () => {
  it("uses the joined segments without a request when they already fit the guideline", async () => {
    const { synthesis, bodies } = context([]);
    const segments = [segment(0, germanText(175)), segment(1, germanText(175, 40))];
    const story = await synthesiseStory(synthesis, segments);
    expect(countWords(story)).toBe(350);
    expect(bodies).toHaveLength(0);
  });

  it("merges a short join, retries a too short merge and falls back to the join", async () => {
    const segments = [segment(0, germanText(125)), segment(1, germanText(125, 40))];
    const { synthesis, bodies } = context([
      merged(germanText(200), ["S0", "S1"]),
      merged(germanText(200), ["S0", "S1"]),
    ]);
    const story = await synthesiseStory(synthesis, segments);
    expect(countWords(story)).toBe(250);
    expect(bodies).toHaveLength(2);
    const system = (bodies[1]!.messages as { content: string }[])[0]!.content;
    expect(system).toMatch(
      /\nRETRY: The previous merge failed \(synthesis too short \(200\/2\d\d words\)\)\. Rewrite it completely and fix that exact defect\.$/,
    );
    expect(bodies[0]).toMatchObject({
      temperature: 0.08,
      repetition_penalty: 1.08,
      max_tokens: 950,
      stream: false,
    });
    expect(bodies[1]).toMatchObject({ temperature: 0.04, repetition_penalty: 1.12 });
  });

  it("stops at once at a small context when one unit exceeds the input budget", async () => {
    // The smallest text whose unit alone is over the budget of 500 tokens.
    let words = 200;
    const unitCost = (n: number) =>
      estimateTokens(renderMemoryUnits([segmentToMemoryUnit(segment(0, germanText(n)))]));
    while (unitCost(words) <= 500) words += 1;
    expect(estimateTokens(germanText(words))).toBeLessThanOrEqual(573);
    const big = [segment(0, germanText(words))];
    const fits = context([], 2_048);
    expect(mergeInputBudget(fits.synthesis)).toBe(500);
    await expect(synthesiseStory(fits.synthesis, big)).resolves.toBe(germanText(words));
    const tooBig = context([], 2_048);
    await expect(synthesiseStory(tooBig.synthesis, [segment(0, germanText(800))])).rejects.toThrow(
      storylineFailureText("synthesis input exceeds context budget", "de"),
    );
    expect(fits.bodies.length + tooBig.bodies.length).toBe(0);
  });

  it("merges batches level by level, passing single units unchanged", async () => {
    const a = segment(0, germanText(1_500));
    const c = segment(2, germanText(3_000, 100));
    const parts = [
      a,
      segment(1, germanText(1_500, 50)),
      c,
      segment(3, germanText(1_500, 150)),
      segment(4, germanText(1_500, 200)),
    ];
    const { synthesis, bodies } = context([
      merged(germanText(300, 300), ["S0", "S1"]),
      merged(germanText(300, 400), ["S3", "S4"]),
      merged(germanText(420, 500), ["merge-1-1", "S2", "merge-1-3"]),
    ]);
    expect(
      batchMemoryUnits(
        synthesis,
        parts.map((part) => ({ id: part.id, segmentIds: [part.id], text: part.summary })),
      ).map((batch) => batch.map((unit) => unit.id)),
    ).toEqual([["S0", "S1"], ["S2"], ["S3", "S4"]]);
    await expect(synthesiseStory(synthesis, parts)).resolves.toBe(germanText(420, 500));
    const users = bodies.map((body) => (body.messages as { content: string }[])[1]!.content);
    expect(users[2]).toMatch(
      /^<MEMORY_UNIT id="merge-1-1">[\s\S]*<MEMORY_UNIT id="S2">\nMessages M21–M30[\s\S]*<MEMORY_UNIT id="merge-1-3">/,
    );
    const systems = bodies.map((body) => (body.messages as { content: string }[])[0]!.content);
    expect(systems[0]).toContain("This is an intermediate merge.");
    expect(systems[2]).toContain('"coveredUnitIds":["merge-1-1","S2","merge-1-3"]}');
  });
});

describe("checking a merge", () => {
  const units = [
    { id: "A", segmentIds: ["A"], text: germanText(150) },
    { id: "B", segmentIds: ["B"], text: germanText(150, 30) },
  ];
  const result = (text: string, ids = ["A", "B"], truncated = false): MergeResult => ({
    text,
    coveredUnitIds: ids,
    finishReason: "",
    truncated,
  });
  const good = germanText(320);
  it.each([
    ["an empty text", result(""), "empty synthesis"],
    ["a cut-off answer", result(good, ["A", "B"], true), "synthesis reached token limit"],
    ["every id twice", result(good, ["A", "B", "B", "A"]), ""],
    ["a missing id", result(good, ["A"]), "memory-unit coverage is incomplete"],
    ["a foreign id", result(good, ["A", "B", "C"]), "memory-unit coverage is incomplete"],
    [
      "21,000 characters",
      result(`${good} ${"x".repeat(21_000)}`),
      "synthesis exceeds context budget",
    ],
    [
      "English",
      result(
        "Mara enters the tavern and the innkeeper shows her a seat by the fire where she waits for the night.",
      ),
      "wrong output language",
    ],
    [
      "repeated passages",
      result(`${germanText(60)} ${germanText(60)} ${germanText(60)}`),
      "synthesis repeats content",
    ],
    ["too few words", result(germanText(200)), "synthesis too short (200/300 words)"],
  ])("%s", (_name, merge, reason) => {
    const { synthesis } = context([]);
    expect(validateMerge(synthesis, merge, units, { aim: 420, final: true })).toEqual({
      valid: reason === "",
      reason,
    });
  });

  it("writes the prompt's id list and the final line exactly", () => {
    const prompt = mergeSystemPrompt(units, { aim: 420, final: true }, "de", null).split("\n");
    expect(prompt.slice(6)).toEqual([
      "Aim for 420 words when the supplied facts support that length. Do not collapse a substantial history into a short scene description.",
      "This is the final user-visible Story so far. It must represent the entire supplied chronology, not merely the last unit.",
      'Return JSON only: {"summary":"complete chronological account","coveredUnitIds":["A","B"]}',
      "coveredUnitIds must contain every supplied id exactly once. Never claim an id that was not supplied.",
    ]);
  });

  it.each([
    [
      "synthesis too short (1/2 words)",
      "en",
      "The new version lost too much chat history or relationship development. It was rejected and the existing summary remains unchanged.",
    ],
    [
      "empty summary",
      "xx",
      "The text AI returned no summary text. Check the KoboldCpp log and the loaded model; the existing version remains unchanged.",
    ],
    [
      "synthesis hierarchy too deep",
      "de",
      "Die KI-Antwort ist für das aktuell verfügbare Kontextfenster zu groß. Die vorhandene Zusammenfassung bleibt unverändert; wähle einen niedrigeren Detailgrad oder erhöhe das Kontextfenster.",
    ],
  ])("failure text of %s in %s", (reason, language, text) => {
    expect(storylineFailureText(reason, language)).toBe(text);
  });
});
