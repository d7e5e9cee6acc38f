import type { FactIssue, StorylineSegment, StorylineVerificationError } from "../records";
import { cutText } from "../shell/record-helpers";
import {
  pickBetterSectionMemory,
  sectionSummaryQualityIssue,
  validateSectionMemory,
} from "./section-checks";
import { segmentText } from "./section-memory";
import {
  requestSectionMemory,
  type SectionMemoryResult,
  type SectionRequestContext,
} from "./section-request";
import { sectionFailedText } from "./section-strings";
import { verifyAgainstSource } from "./fact-check";
import { verificationErrorFromFailure } from "./verification-errors";

// One section from request to usable segment: checked, fact-checked when that is on, and
// asked again once when anything was wrong. A summary that is merely weak is still used.

export type SectionPhase = "segment-summary" | "segment-verification" | "verification-retry";

export interface SectionSummaryContext extends SectionRequestContext {
  verificationEnabled: boolean;
  setPhase(phase: SectionPhase): void;
  /** Whether an error is the user's cancel of the AI task, which ends the whole run. */
  isCancellation(error: unknown): boolean;
  /** The console line of a fact check that could not run. */
  logUnavailable(error: unknown): void;
}

export interface SectionOutcome {
  segment: StorylineSegment;
  warnings: FactIssue[];
  verificationErrors: StorylineVerificationError[];
}

interface Verification {
  warnings: FactIssue[];
  errors: StorylineVerificationError[];
}

const DEFECT_MAX_CHARS = 1_200;

async function verify(
  context: SectionSummaryContext,
  segment: StorylineSegment,
  source: string,
  start: number,
  end: number,
): Promise<Verification> {
  context.setPhase("segment-verification");
  try {
    const onStrictRetry = () => {
      context.setPhase("verification-retry");
    };
    const warnings = await verifyAgainstSource(
      { ai: context.ai, language: context.language, onStrictRetry },
      source,
      segmentText(segment),
    );
    return { warnings, errors: [] };
  } catch (error) {
    if (context.isCancellation(error)) throw error;
    context.logUnavailable(error);
    return { warnings: [], errors: [verificationErrorFromFailure(error, start, end)] };
  }
}

function usedSegment(result: SectionMemoryResult): StorylineSegment {
  if (!result.segment) throw new Error("A checked section summary has no segment");
  return result.segment;
}

export async function summariseSection(
  context: SectionSummaryContext,
  start: number,
  end: number,
  source: string,
): Promise<SectionOutcome> {
  const { language } = context;
  const first = await requestSectionMemory(context, start, end, source);
  const firstCheck = validateSectionMemory(first, language);
  const firstIssue = firstCheck.valid ? sectionSummaryQualityIssue(first, source, language) : "";
  let checked: Verification = { warnings: [], errors: [] };
  if (firstCheck.valid && firstIssue === "" && context.verificationEnabled) {
    checked = await verify(context, usedSegment(first), source, start, end);
  }
  if (firstCheck.valid && firstIssue === "" && checked.warnings.length === 0) {
    return { segment: usedSegment(first), warnings: [], verificationErrors: checked.errors };
  }

  const defect = !firstCheck.valid
    ? firstCheck.reason
    : firstIssue !== ""
      ? firstIssue
      : checked.warnings.map((issue) => `${issue.reason}: ${issue.claim}`).join(" | ");
  context.setPhase("segment-summary");
  const retried = await requestSectionMemory(context, start, end, source, {
    defect: cutText(defect, DEFECT_MAX_CHARS),
    rejectedDraft: first.segment?.summary ?? "",
  });
  const retriedCheck = validateSectionMemory(retried, language);
  if (!firstCheck.valid && !retriedCheck.valid) {
    throw new Error(sectionFailedText(start, end, retriedCheck.reason, language));
  }
  const chosen =
    checked.warnings.length > 0 && retriedCheck.valid
      ? retried
      : pickBetterSectionMemory(first, retried, source, language);
  const issue = sectionSummaryQualityIssue(chosen, source, language);
  let result: Verification = chosen === first ? checked : { warnings: [], errors: [] };
  const checkAgain = chosen !== first || issue !== "" || checked.warnings.length === 0;
  if (context.verificationEnabled && checkAgain) {
    result = await verify(context, usedSegment(chosen), source, start, end);
  }
  return {
    segment: usedSegment(chosen),
    warnings: result.warnings,
    verificationErrors: result.errors,
  };
}
