import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAiParams } from "../ai";
import {
  completion,
  createStoryAi,
  messagesOf,
  TEST_LIMITS,
  TEST_VOICES,
  type ScriptedAnswer,
} from "./story-ai-fixture";
import { longMessageText, sectionFailedText } from "./section-strings";
import { summariseSection, type SectionPhase } from "./section-summary";

afterEach(() => vi.unstubAllGlobals());

const MESSAGES = messagesOf(
  ["user", "Ich betrete die Taverne und suche den Wirt."],
  ["ai", "Der Wirt nickt und zeigt auf eine freie Bank am Feuer."],
);
const SOURCE =
  "[M1][Mara] Ich betrete die Taverne und suche den Wirt.\n\n[M2][Wirt] Der Wirt nickt und zeigt auf eine freie Bank am Feuer.";
const GOOD = "Mara betritt die Taverne und sucht den Wirt, der ihr eine freie Bank am Feuer zeigt.";
const LONGER = `${GOOD} Sie setzt sich dort hin und wartet auf den Abend.`;
const WITH_YEAR =
  "Mara betritt im Jahr 1987 die Taverne, und der Wirt zeigt ihr eine Bank am Feuer.";
const ENGLISH =
  "Mara enters the tavern and the innkeeper shows her a seat by the fire where she waits.";
const summary = (text: string) => completion(JSON.stringify({ summary: text }));
const clean = completion('{"issues":[]}');

async function run(answers: ScriptedAnswer[], verificationEnabled: boolean, cancelled = false) {
  const { ai, bodies } = createStoryAi(answers);
  const phases: SectionPhase[] = [];
  const logUnavailable = vi.fn();
  const outcome = await summariseSection(
    {
      ai,
      messages: MESSAGES,
      voices: TEST_VOICES,
      language: "de",
      chat: { aiParams: defaultAiParams() },
      limits: TEST_LIMITS,
      verificationEnabled,
      setPhase: (phase) => phases.push(phase),
      isCancellation: () => cancelled,
      logUnavailable,
    },
    0,
    2,
    SOURCE,
  ).catch((error: unknown) => error);
  const systems = bodies.map((body) => (body.messages as { content: string }[])[0]!.content);
  return { outcome, bodies, phases, systems, logUnavailable };
}

describe("summarising one section", () => {
  it("uses a good first answer, checked when the fact check is on", async () => {
    const off = await run([summary(GOOD)], false);
    expect(off.outcome).toMatchObject({
      segment: { summary: GOOD },
      warnings: [],
      verificationErrors: [],
    });
    expect(off.bodies).toHaveLength(1);
    const on = await run([summary(GOOD), clean], true);
    expect(on.outcome).toMatchObject({ segment: { summary: GOOD }, warnings: [] });
    expect(on.phases).toEqual(["segment-verification"]);
  });

  it("fails with the retried answer's reason when both are invalid, naming the first defect in the retry", async () => {
    const { outcome, bodies, systems } = await run(
      [summary(`As an AI: ${GOOD}`), summary(ENGLISH)],
      true,
    );
    expect(outcome).toEqual(new Error(sectionFailedText(0, 2, "wrong output language", "de")));
    expect((outcome as Error).message).toBe(
      "Der Chatabschnitt mit den Nachrichten 1 bis 2 konnte nicht zuverlässig ausgewertet werden (wrong output language). Die vorhandene Handlung bleibt unverändert.",
    );
    expect(systems[1]).toContain(
      "RETRY: The previous extraction failed (assistant refusal instead of section summary).",
    );
    expect(JSON.stringify(bodies[1])).toContain(
      `<REJECTED_DRAFT>\\nAs an AI: ${GOOD}\\n</REJECTED_DRAFT>`,
    );
  });

  it("takes a valid retry after a fact-check warning, even a shorter one, and checks it again", async () => {
    const { outcome, systems, phases } = await run(
      [summary(`${WITH_YEAR} Sie wartet dort.`), clean, summary(GOOD), clean],
      true,
    );
    expect(outcome).toMatchObject({
      segment: { summary: GOOD },
      warnings: [],
      verificationErrors: [],
    });
    expect(systems[2]).toContain(
      `(unsupported_claim: Mara betritt im Jahr 1987 die Taverne, und der Wirt zeigt ihr eine Bank am Feuer.)`,
    );
    expect(phases).toEqual(["segment-verification", "segment-summary", "segment-verification"]);
  });

  it("keeps the first answer and its warnings when the retry is unusable", async () => {
    const { outcome, bodies } = await run([summary(WITH_YEAR), clean, completion("")], true);
    expect(outcome).toMatchObject({
      segment: { summary: WITH_YEAR },
      warnings: [{ reason: "unsupported_claim" }],
    });
    expect(bodies).toHaveLength(3);
  });

  it("retries a short summary and uses it when the retry is no better", async () => {
    const { outcome, systems } = await run([summary("Mara geht."), summary("Mara geht.")], false);
    expect(systems[1]).toContain("(section summary shorter than guideline (2/12 words))");
    expect(outcome).toMatchObject({ segment: { summary: "Mara geht." } });
  });

  it("prefers the longer of two good answers after a weak first", async () => {
    const { outcome } = await run([summary("Mara geht."), summary(LONGER)], false);
    expect(outcome).toMatchObject({ segment: { summary: LONGER } });
  });

  it("records a technical check failure and uses the summary unchecked", async () => {
    const { outcome, logUnavailable } = await run([summary(GOOD), { status: 503 }], true);
    expect(outcome).toEqual({
      segment: expect.objectContaining({ summary: GOOD }) as unknown,
      warnings: [],
      verificationErrors: [
        { sectionStart: 1, sectionEnd: 2, code: "http-error", detail: "HTTP 503" },
      ],
    });
    expect(logUnavailable).toHaveBeenCalledTimes(1);
  });

  it("lets a cancel during the check end the section", async () => {
    const abort = new DOMException("User cancelled generation", "AbortError");
    const { outcome, logUnavailable } = await run([summary(GOOD), abort], true, true);
    expect(outcome).toBe(abort);
    expect(logUnavailable).not.toHaveBeenCalled();
  });

  it("passes HTTP errors of the summary request on", async () => {
    const { outcome } = await run([{ status: 500 }], true);
    expect(outcome).toEqual(new Error("AI error: 500"));
  });
});

describe("section texts", () => {
  it.each([
    [
      "en",
      "The chat section containing messages 10 to 20 could not be analysed reliably (x). The existing story remains unchanged.",
    ],
    [
      "xx",
      "The chat section containing messages 10 to 20 could not be analysed reliably (x). The existing story remains unchanged.",
    ],
    [
      "fr",
      "La section du chat contenant les messages 10 à 20 n’a pas pu être analysée de manière fiable (x). L’histoire existante reste inchangée.",
    ],
  ])("%s", (language, text) => {
    expect(sectionFailedText(9, 20, "x", language)).toBe(text);
    expect(longMessageText(language)).not.toBe("");
  });
});
