import { buildUtilityCompletionRequest, KOBOLD_PATHS, storylineFactCheckSampling } from "../ai";
import { cutText, isObject } from "../shell/record-helpers";
import { contentToText, parseModelJson } from "./model-output";
import type { StoryAi } from "./story-requests";

// The conservative fact check of a section summary against the section's own text. Answers
// that cannot be read become technical failures; transport errors and cancels pass through.

export type TechnicalFailureCode = "http-error" | "invalid-json" | "empty-response";

export class StorylineVerificationTechnicalFailure extends Error {
  readonly code: TechnicalFailureCode;
  readonly detail: string;

  constructor(code: TechnicalFailureCode, detail = "") {
    super(detail === "" ? code : `${code}: ${detail}`);
    this.name = "StorylineVerificationTechnicalFailure";
    this.code = code;
    this.detail = cutText(detail, 240);
  }
}

const NORMAL_PROMPT = [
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

const STRICT_PROMPT = [
  "Check CANDIDATE only against SUPPORT. Return one JSON object and no other text.",
  'Schema: {"issues":[{"claim":"exact quote","evidence":"exact support quote or empty","reason":"direct_contradiction|unsupported_claim|missing_event","confidence":0.0}]}',
  'Use {"issues":[]} when no certain material issue exists. No Markdown, explanation or thinking tags.',
  "Only report confidence 0.95 or higher when exact quotes prove the issue.",
].join("\n");

export function factCheckSystemPrompt(strict: boolean): string {
  return strict ? STRICT_PROMPT : NORMAL_PROMPT;
}

export function factCheckUserPrompt(support: string, candidate: string): string {
  return `<SUPPORT>\n${support}\n</SUPPORT>\n<CANDIDATE>\n${candidate}\n</CANDIDATE>`;
}

const ISSUE_LIST_KEYS = ["issues", "contradictions", "problems", "warnings"];
const VERDICT_KEYS = ["result", "status", "verdict"];
const CLEAN_VERDICTS = new Set(["ok", "consistent", "valid", "no issues", "no contradictions"]);

export function firstPresentKey(record: Record<string, unknown>, keys: readonly string[]): unknown {
  const key = keys.find((name) => record[name] !== undefined && record[name] !== null);
  return key === undefined ? undefined : record[key];
}

/** Whether an answer reads as a fact check: a list of findings or a clean verdict. */
export function isFactCheckShape(value: unknown): boolean {
  if (!isObject(value)) return false;
  const issues = firstPresentKey(value, ISSUE_LIST_KEYS);
  if (typeof issues === "object" && issues !== null) return true;
  if (value.consistent === true || value.valid === true) return true;
  const verdict = firstPresentKey(value, VERDICT_KEYS);
  if (verdict === undefined) return false;
  const text = (typeof verdict === "string" ? verdict : JSON.stringify(verdict))
    .trim()
    .toLowerCase()
    .replace(/[\s_-]+/g, " ");
  return CLEAN_VERDICTS.has(text);
}

function replyOutput(reply: unknown): unknown {
  const choices = isObject(reply) ? reply.choices : undefined;
  const first: unknown = Array.isArray(choices) ? choices[0] : undefined;
  if (!isObject(first)) return undefined;
  const content = isObject(first.message) ? first.message.content : undefined;
  return content ?? first.text;
}

/** One check; the parsed answer object, or a technical failure. */
export async function requestFactCheck(
  ai: StoryAi,
  support: string,
  candidate: string,
  strict = false,
): Promise<Record<string, unknown>> {
  const body = buildUtilityCompletionRequest(
    factCheckSystemPrompt(strict),
    factCheckUserPrompt(support, candidate),
    storylineFactCheckSampling(strict),
  );
  const response = await ai.slot.aiTaskFetch(ai.client.url(KOBOLD_PATHS.chatCompletions), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  if (!response.ok) {
    throw new StorylineVerificationTechnicalFailure("http-error", `HTTP ${response.status}`);
  }
  let reply: unknown;
  try {
    reply = await response.json();
  } catch {
    throw new StorylineVerificationTechnicalFailure("invalid-json");
  }
  const output = replyOutput(reply);
  if (contentToText(output).trim() === "") {
    throw new StorylineVerificationTechnicalFailure("empty-response");
  }
  const parsed = parseModelJson(output);
  if (!parsed || !isFactCheckShape(parsed)) {
    throw new StorylineVerificationTechnicalFailure("invalid-json");
  }
  return parsed;
}
