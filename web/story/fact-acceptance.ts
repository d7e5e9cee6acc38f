import type { FactIssue } from "../records";
import { localeTag } from "../shell/i18n";
import { isObject } from "../shell/record-helpers";
import { firstPresentKey } from "./fact-check-request";
import { normalizeFactIssue } from "./storyline-records";

// Findings of the fact check are kept only when exact quotes prove them where they must
// stand and the model is nearly sure. Everything else is dropped without a word.

const MAX_ACCEPTED = 5;
const MIN_QUOTE_CHARS = 8;
const REASON_ALIASES: Record<string, string> = {
  contradiction: "direct_contradiction",
  unsupported: "unsupported_claim",
  hallucination: "unsupported_claim",
  missing: "missing_event",
  omission: "missing_event",
};

export function normaliseQuote(text: string, language: string): string {
  return text.normalize("NFKC").replace(/\s+/g, " ").trim().toLocaleLowerCase(localeTag(language));
}

function asText(value: unknown): string {
  if (value === undefined || value === null) return "";
  return typeof value === "string" ? value : JSON.stringify(value);
}

function readFinding(value: unknown): FactIssue | null {
  if (!isObject(value)) return null;
  const reason = asText(firstPresentKey(value, ["reason", "type", "category"]))
    .trim()
    .toLowerCase()
    .replace(/[\s-]+/g, "_");
  return normalizeFactIssue({
    reason: REASON_ALIASES[reason] ?? reason,
    claim: firstPresentKey(value, ["claim", "quote", "candidateQuote", "candidate_quote"]),
    evidence: firstPresentKey(value, ["evidence", "supportQuote", "support_quote", "source"]),
    confidence: firstPresentKey(value, ["confidence", "score", "probability"]),
  });
}

function isProven(issue: FactIssue, candidate: string, support: string, language: string) {
  const quote = normaliseQuote(issue.claim, language);
  if (issue.confidence < 0.95 || quote.length < MIN_QUOTE_CHARS) return false;
  if (issue.reason === "missing_event") {
    return issue.confidence >= 0.98 && support.includes(quote) && !candidate.includes(quote);
  }
  if (!candidate.includes(quote)) return false;
  if (issue.reason === "direct_contradiction") {
    const evidence = normaliseQuote(issue.evidence, language);
    return evidence.length >= MIN_QUOTE_CHARS && support.includes(evidence);
  }
  return issue.reason === "unsupported_claim" && issue.confidence >= 0.98;
}

/** The model's first five findings that pass the local tests, in its order. */
export function acceptedFactIssues(
  parsed: unknown,
  candidate: string,
  support: string,
  language: string,
): FactIssue[] {
  if (!isObject(parsed)) return [];
  const raw = firstPresentKey(parsed, ["issues", "contradictions", "problems", "warnings"]);
  const findings = Array.isArray(raw) ? raw : isObject(raw) ? [raw] : [];
  const normalCandidate = normaliseQuote(candidate, language);
  const normalSupport = normaliseQuote(support, language);
  return findings
    .map(readFinding)
    .filter((issue): issue is FactIssue => issue !== null)
    .filter((issue) => isProven(issue, normalCandidate, normalSupport, language))
    .slice(0, MAX_ACCEPTED);
}
