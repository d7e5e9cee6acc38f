import type { FactIssue } from "../records";
import { acceptedFactIssues } from "./fact-acceptance";
import { requestFactCheck, StorylineVerificationTechnicalFailure } from "./fact-check-request";
import type { StoryAi } from "./story-requests";
import { unsupportedNumbers } from "./unsupported-numbers";

// The fact check of one section summary: an unreadable answer is asked once more, shorter and
// stricter; our number test and the accepted findings of the model make the warnings.

const MAX_WARNINGS = 5;

export interface FactCheckContext {
  ai: StoryAi;
  language: string;
  /** Called before the strict second try, so the progress can say so. */
  onStrictRetry(): void;
}

function isUnreadable(error: unknown): error is StorylineVerificationTechnicalFailure {
  return (
    error instanceof StorylineVerificationTechnicalFailure &&
    (error.code === "invalid-json" || error.code === "empty-response")
  );
}

async function checkedAnswer(context: FactCheckContext, support: string, candidate: string) {
  try {
    return await requestFactCheck(context.ai, support, candidate);
  } catch (error) {
    if (!isUnreadable(error)) throw error;
  }
  context.onStrictRetry();
  try {
    return await requestFactCheck(context.ai, support, candidate, true);
  } catch (error) {
    if (isUnreadable(error)) throw new StorylineVerificationTechnicalFailure(error.code);
    throw error;
  }
}

/** At most five warnings; raises on a technical failure or a cancel. */
export async function verifyAgainstSource(
  context: FactCheckContext,
  support: string,
  candidate: string,
): Promise<FactIssue[]> {
  const parsed = await checkedAnswer(context, support, candidate);
  const findings = [
    ...unsupportedNumbers(candidate, support),
    ...acceptedFactIssues(parsed, candidate, support, context.language),
  ];
  return findings
    .filter((issue, index) => findings.findIndex((other) => other.claim === issue.claim) === index)
    .slice(0, MAX_WARNINGS);
}
