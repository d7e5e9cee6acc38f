import { countWords, isInLanguage } from "../records";
import { segmentText } from "./section-memory";
import type { SectionMemoryResult } from "./section-request";
import { nonRepeatedWordCount, repetitionRatio } from "./sentence-measures";

// Whether a section summary may be used as it stands, and which of two attempts is better.

export interface CheckResult {
  valid: boolean;
  /** "" when valid. */
  reason: string;
}

const VALID: CheckResult = { valid: true, reason: "" };
const MARKER = /<\/?ZANTO_/i;
const REFUSAL = /^(?:i (?:cannot|can't)|as an ai|ich kann nicht|als ki)/i;
const MAX_REPETITION = 0.16;

function invalid(reason: string): CheckResult {
  return { valid: false, reason };
}

export function validateSectionMemory(result: SectionMemoryResult, language: string): CheckResult {
  const { segment } = result;
  if (!segment) return invalid(result.reason);
  if (result.truncated) return invalid("response reached token limit");
  if (MARKER.test(segment.summary)) return invalid("unremoved marker in section summary");
  if (REFUSAL.test(segment.summary)) return invalid("assistant refusal instead of section summary");
  if (!isInLanguage(segmentText(segment), language)) return invalid("wrong output language");
  return VALID;
}

function minimumSummaryWords(sourceWords: number): number {
  if (sourceWords >= 1_000) return 55;
  if (sourceWords >= 350) return 38;
  if (sourceWords >= 120) return 24;
  return Math.min(12, sourceWords);
}

/** "" when the summary is long enough for its source and does not repeat itself. */
export function sectionSummaryQualityIssue(
  result: SectionMemoryResult,
  source: string,
  language: string,
): string {
  if (!result.segment) return "";
  const summary = result.segment.summary;
  const words = countWords(summary);
  const minimum = minimumSummaryWords(countWords(source));
  if (words < minimum) return `section summary shorter than guideline (${words}/${minimum} words)`;
  if (repetitionRatio(summary, language) >= MAX_REPETITION)
    return "section summary repeats content";
  return "";
}

export function pickBetterSectionMemory(
  first: SectionMemoryResult,
  retried: SectionMemoryResult,
  source: string,
  language: string,
): SectionMemoryResult {
  if (!validateSectionMemory(first, language).valid) return retried;
  if (!validateSectionMemory(retried, language).valid) return first;
  const firstIssue = sectionSummaryQualityIssue(first, source, language) !== "";
  const retriedIssue = sectionSummaryQualityIssue(retried, source, language) !== "";
  if (firstIssue && !retriedIssue) return retried;
  if (retriedIssue && !firstIssue) return first;
  const words = (result: SectionMemoryResult) =>
    nonRepeatedWordCount(result.segment?.summary ?? "", language);
  return words(first) > words(retried) ? first : retried;
}
