import type { FactIssue } from "../records";

// Our own test beside the model's: a two-digit number or a year that the summary names but
// the section never does was most likely invented.

const NUMBER = /\b(?:1[0-9]|[2-9][0-9]|[12][0-9]{3})\b/g;
const PIECE = /[^.!?\n]+[.!?]?/g;
const MAX_FINDINGS = 3;

export function unsupportedNumbers(candidate: string, support: string): FactIssue[] {
  const known = new Set(support.match(NUMBER) ?? []);
  const findings: FactIssue[] = [];
  for (const piece of candidate.match(PIECE) ?? []) {
    if (findings.length === MAX_FINDINGS) break;
    if (!(piece.match(NUMBER) ?? []).some((number) => !known.has(number))) continue;
    findings.push({
      claim: piece.trim().slice(0, 500),
      evidence: "",
      reason: "unsupported_claim",
      confidence: 1,
    });
  }
  return findings;
}
