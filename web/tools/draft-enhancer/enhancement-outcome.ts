import type { CheckResult } from "../writing/check-result";
import { addedTooLittle, DIALOGUE_MISMATCH, isDialogueMismatch } from "./enhancement-validation";

// Which of the two tries the user sees. A valid try beats an invalid one and the longer valid
// try wins; a try that only changed dialogue is kept for review when nothing valid exists.

export interface EnhancementTry {
  readonly text: string;
  readonly check: CheckResult;
}

export const TOO_LITTLE_DETAIL = "the result added too little detail";

/** The first try is final when it is valid and added enough. */
export function needsRetry(source: string, first: EnhancementTry): boolean {
  return !first.check.valid || addedTooLittle(source, first.text);
}

/** The reason the strict retry is told. */
export function retryReason(first: EnhancementTry): string {
  return first.check.valid ? TOO_LITTLE_DETAIL : first.check.reason;
}

export function pickReviewCandidate(
  first: string | null,
  second: string,
  secondIsMismatch: boolean,
): string | null {
  if (secondIsMismatch && second.trim() !== "") return second;
  return first !== null && first.trim() !== "" ? first : null;
}

export function chooseOutcome(first: EnhancementTry, second: EnhancementTry): EnhancementTry {
  const firstValid = first.check.valid ? first.text : null;
  if (second.check.valid && (firstValid === null || second.text.length > firstValid.length)) {
    return second;
  }
  if (firstValid !== null) return first;
  const review1 = isDialogueMismatch(first.check.reason) ? first.text : null;
  const review = pickReviewCandidate(review1, second.text, isDialogueMismatch(second.check.reason));
  if (review !== null) return { text: review, check: { valid: false, reason: DIALOGUE_MISMATCH } };
  return second;
}
