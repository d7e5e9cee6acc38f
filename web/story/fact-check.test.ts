import { afterEach, describe, expect, it, vi } from "vitest";
import { acceptedFactIssues } from "./fact-acceptance";
import { verifyAgainstSource } from "./fact-check";
import { isFactCheckShape, StorylineVerificationTechnicalFailure } from "./fact-check-request";
import { completion, createStoryAi, type ScriptedAnswer } from "./story-ai-fixture";
import { unsupportedNumbers } from "./unsupported-numbers";
import { verificationErrorFromFailure } from "./verification-errors";

afterEach(() => vi.unstubAllGlobals());

const SUPPORT = "[M1][Mara] Ich habe den   Schlüssel verloren.\n\n[M2][Wirt] Der Keller bleibt zu.";
const CANDIDATE = "Mara findet den Schlüssel. Der Wirt öffnet den Keller.";

describe("the shape of a check answer", () => {
  it.each([
    [{ result: "OK" }, true],
    [{ consistent: true }, true],
    [{ verdict: "No-Issues" }, true],
    [{ issues: [] }, true],
    [{ warnings: { claim: "x" } }, true],
    [{ status: "checked" }, false],
    [{ summary: "…" }, false],
  ])("%j → %s", (answer, expected) => {
    expect(isFactCheckShape(answer)).toBe(expected);
  });
});

describe("accepting the model's findings", () => {
  const finding = (change: Record<string, unknown>) => ({ issues: [change] });
  it.each([
    [
      "a proven contradiction at 0.95",
      {
        reason: "contradiction",
        claim: "findet den Schlüssel",
        evidence: "habe den schlüssel verloren",
        confidence: 0.95,
      },
      true,
    ],
    [
      "a contradiction with a six-character evidence",
      {
        reason: "direct_contradiction",
        claim: "findet den Schlüssel",
        evidence: "keller",
        confidence: 0.99,
      },
      false,
    ],
    [
      "a contradiction at 0.94",
      {
        reason: "direct_contradiction",
        claim: "findet den Schlüssel",
        evidence: "Der Keller bleibt zu",
        confidence: 0.94,
      },
      false,
    ],
    [
      "an unsupported claim at 0.97",
      { type: "unsupported", quote: "öffnet den Keller", confidence: 0.97 },
      false,
    ],
    [
      "an unsupported claim at 0.98",
      { type: "hallucination", quote: "öffnet den Keller", confidence: 0.98 },
      true,
    ],
    [
      "an unsupported claim not in the candidate",
      { reason: "unsupported_claim", claim: "Mara stirbt im Keller", confidence: 1 },
      false,
    ],
    [
      "a missing event quoted from the support",
      { category: "omission", claim: "Der Keller bleibt zu.", confidence: 0.98 },
      true,
    ],
    [
      "a missing event the candidate has",
      { reason: "missing event", claim: "Der Wirt öffnet den Keller", confidence: 1 },
      false,
    ],
    [
      "a missing event at 0.97",
      { reason: "missing_event", claim: "Der Keller bleibt zu.", confidence: 0.97 },
      false,
    ],
    ["a short quote", { reason: "unsupported_claim", claim: "Keller", confidence: 1 }, false],
    ["another reason", { reason: "style", claim: "findet den Schlüssel", confidence: 1 }, false],
  ])("%s", (_name, raw, accepted) => {
    expect(acceptedFactIssues(finding(raw), CANDIDATE, SUPPORT, "de")).toHaveLength(
      accepted ? 1 : 0,
    );
  });

  it("reads a single finding and keeps at most five", () => {
    const one = { reason: "unsupported_claim", claim: "öffnet den Keller", confidence: 1 };
    expect(acceptedFactIssues({ problems: one }, CANDIDATE, SUPPORT, "de")).toEqual([
      { claim: "öffnet den Keller", evidence: "", reason: "unsupported_claim", confidence: 1 },
    ]);
    expect(
      acceptedFactIssues({ issues: Array(7).fill(one) }, CANDIDATE, SUPPORT, "de"),
    ).toHaveLength(5);
  });
});

describe("numbers the section never names", () => {
  it.each([
    ["a year", "Mara kam 1987 an. Sie bleibt.", "Mara kommt an.", ["Mara kam 1987 an."]],
    ["a number the support has", "Sie zahlt 20 Münzen.", "zwanzig oder 20", []],
    ["single digits and hundreds", "Sie zahlt 7 Münzen\nund 450 Taler!", "", []],
    ["at most three", "A 11. B 12. C 13. D 14.", "", ["A 11.", "B 12.", "C 13."]],
  ])("%s", (_name, candidate, support, claims) => {
    const found = unsupportedNumbers(candidate, support);
    expect(found.map((issue) => issue.claim)).toEqual(claims);
    for (const issue of found)
      expect(issue).toMatchObject({ evidence: "", reason: "unsupported_claim", confidence: 1 });
  });
});

const NORMAL_SYSTEM = [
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
const STRICT_SYSTEM = [
  "Check CANDIDATE only against SUPPORT. Return one JSON object and no other text.",
  'Schema: {"issues":[{"claim":"exact quote","evidence":"exact support quote or empty","reason":"direct_contradiction|unsupported_claim|missing_event","confidence":0.0}]}',
  'Use {"issues":[]} when no certain material issue exists. No Markdown, explanation or thinking tags.',
  "Only report confidence 0.95 or higher when exact quotes prove the issue.",
].join("\n");
const USER = `<SUPPORT>\n${SUPPORT}\n</SUPPORT>\n<CANDIDATE>\n${CANDIDATE}\n</CANDIDATE>`;

function body(system: string, strict: boolean) {
  return JSON.stringify({
    messages: [
      { role: "system", content: system },
      { role: "user", content: USER },
    ],
    temperature: strict ? 0 : 0.05,
    repetition_penalty: strict ? 1 : 1.05,
    top_p: 1,
    top_k: 0,
    max_tokens: strict ? 420 : 700,
    stream: false,
  });
}

async function check(answers: ScriptedAnswer[], candidate = CANDIDATE) {
  const { ai, bodies } = createStoryAi(answers);
  const onStrictRetry = vi.fn();
  const outcome = await verifyAgainstSource(
    { ai, language: "de", onStrictRetry },
    SUPPORT,
    candidate,
  ).catch((error: unknown) => error);
  return { outcome, bodies, onStrictRetry };
}

describe("the check with its strict retry", () => {
  it("sends the normal check and, after an empty answer, the strict one exactly", async () => {
    const { outcome, bodies, onStrictRetry } = await check([
      completion(""),
      completion('{"result":"OK"}'),
    ]);
    expect(outcome).toEqual([]);
    expect(bodies.map((sent) => JSON.stringify(sent))).toEqual([
      body(NORMAL_SYSTEM, false),
      body(STRICT_SYSTEM, true),
    ]);
    expect(onStrictRetry).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["an empty answer twice", [completion(""), completion(" ")], "empty-response", "", 2],
    [
      "prose, then an empty answer",
      [completion("Alles gut."), completion("")],
      "empty-response",
      "",
      2,
    ],
    ["an answer that is not JSON, twice", ["<html>", completion("no json")], "invalid-json", "", 2],
    ["HTTP 503, without a retry", [{ status: 503 }], "http-error", "HTTP 503", 1],
  ] as const)("%s fails technically", async (_name, answers, code, detail, requests) => {
    const { outcome, bodies } = await check([...answers]);
    expect(outcome).toBeInstanceOf(StorylineVerificationTechnicalFailure);
    expect(outcome).toMatchObject({ name: "StorylineVerificationTechnicalFailure", code, detail });
    expect(bodies).toHaveLength(requests);
  });

  it("passes transport errors through", async () => {
    const { outcome, bodies } = await check([new TypeError("Failed to fetch")]);
    expect(outcome).toEqual(new TypeError("Failed to fetch"));
    expect(bodies).toHaveLength(1);
  });

  it("puts the number test first, drops repeated claims and keeps five", async () => {
    const candidate = "Mara kam 1987 an. Sie zahlt 12 Taler. Mara findet den Schlüssel.";
    const answer = JSON.stringify([
      { reason: "unsupported_claim", claim: "Mara kam 1987 an.", confidence: 1 },
      { reason: "unsupported_claim", claim: "Mara findet den Schlüssel", confidence: 1 },
    ]);
    const { outcome } = await check([completion(answer)], candidate);
    expect((outcome as { claim: string }[]).map((issue) => issue.claim)).toEqual([
      "Mara kam 1987 an.",
      "Sie zahlt 12 Taler.",
      "Mara findet den Schlüssel",
    ]);
  });
});

describe("recording a technical failure", () => {
  it.each([
    [new StorylineVerificationTechnicalFailure("http-error", "HTTP 503"), "http-error", "HTTP 503"],
    [new Error("Request timed out after 300 s"), "timeout", "Request timed out after 300 s"],
    [
      new TypeError("NetworkError when attempting to fetch resource."),
      "connection",
      "NetworkError when attempting to fetch resource.",
    ],
    ["odd", "unknown", "odd"],
    [new Error("x".repeat(300)), "unknown", "x".repeat(240)],
  ])("%s", (error, code, detail) => {
    expect(verificationErrorFromFailure(error, 9, 20)).toEqual({
      sectionStart: 10,
      sectionEnd: 20,
      code,
      detail,
    });
  });
});
