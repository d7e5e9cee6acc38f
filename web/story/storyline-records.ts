import { cutText, isObject, type JsonObject } from "../shell/record-helpers";
import {
  guessLanguage,
  supportedLanguageCode,
  type FactIssue,
  type StorylineEvent,
  type StorylineEventKind,
  type StorylineHistoryEntry,
  type StorylineSegment,
  type StorylineVerificationError,
  type VerificationErrorCode,
  type VerificationStatus,
} from "../records";
import type { Language } from "../shell/languages";
import { dedupeSentences } from "./sentence-measures";

// Normalisers of the parts of a story record: segments with their events, fact-check findings,
// check failures and earlier versions. Invalid parts are dropped, never reported.

export const STORYLINE_TEXT_MAX_CHARS = 20_000;
export const STORYLINE_MAX_SEGMENTS = 500;
export const STORYLINE_HISTORY_MAX = 5;
export const FINGERPRINT_MAX_CHARS = 64;
export const TIME_MAX_CHARS = 120;
const MAX_COUNT = 1_000_000;
const SEGMENT_ID_MAX_CHARS = 160;
const SUMMARY_MAX_CHARS = 3_000;
const CURRENT_STATE_MAX_CHARS = 1_000;
const EVENTS_PER_SEGMENT = 12;
const EVENT_TEXT_MAX_CHARS = 600;
const EVIDENCE_PER_EVENT = 8;
const FACT_TEXT_MAX_CHARS = 500;
const ERROR_DETAIL_MAX_CHARS = 240;
export const MAX_WARNINGS = 3;
export const MAX_VERIFICATION_ERRORS = 12;

const EVENT_KINDS: readonly StorylineEventKind[] = [
  "plot",
  "relationship",
  "decision",
  "boundary",
  "open_thread",
  "resolution",
];
const ERROR_CODES: readonly VerificationErrorCode[] = [
  "invalid-json",
  "http-error",
  "timeout",
  "connection",
  "empty-response",
  "unknown",
];

export function storedText(value: unknown, maxLength: number): string {
  return typeof value === "string" ? cutText(value, maxLength) : "";
}

function trimmedText(value: unknown, maxLength: number): string {
  return typeof value === "string" ? cutText(value.trim(), maxLength) : "";
}

/** A stored count rounded and clamped to 0 ... 1,000,000; not a number gives `fallback`. */
export function storedCount(value: unknown, fallback = 0, min = 0): number {
  const number = typeof value === "number" || typeof value === "string" ? Number(value) : NaN;
  if (!Number.isFinite(number)) return fallback;
  return Math.min(MAX_COUNT, Math.max(min, Math.round(number)));
}

export function verificationStatus(value: unknown): VerificationStatus {
  return value === "verified" || value === "unavailable" || value === "warning" ? value : "never";
}

/** The stored language when it is an interface language, else the one the text reads as. */
export function storyLanguage(stored: unknown, text: string, fallback: Language): Language {
  return supportedLanguageCode(stored) || guessLanguage(text) || fallback;
}

function normalizeEvent(
  value: unknown,
  position: number,
  segment: Pick<StorylineSegment, "id" | "startMessageIndex" | "endMessageIndex">,
): StorylineEvent | null {
  if (!isObject(value)) return null;
  const text = trimmedText(value.text, EVENT_TEXT_MAX_CHARS);
  if (text === "") return null;
  const evidence = Array.isArray(value.evidenceMessageNumbers)
    ? value.evidenceMessageNumbers
        .map((number) => (typeof number === "number" ? Math.round(number) : NaN))
        .filter(
          (number) => number >= segment.startMessageIndex + 1 && number <= segment.endMessageIndex,
        )
    : [];
  return {
    id: trimmedText(value.id, SEGMENT_ID_MAX_CHARS) || `${segment.id}-E${position}`,
    kind: EVENT_KINDS.find((kind) => kind === value.kind) ?? "plot",
    text,
    evidenceMessageNumbers: [...new Set(evidence)].slice(0, EVIDENCE_PER_EVENT),
  };
}

function normalizeSegment(value: unknown, language: string): StorylineSegment | null {
  if (!isObject(value)) return null;
  const start = storedCount(value.startMessageIndex);
  const end = storedCount(value.endMessageIndex, start, start);
  const summary = cutText(
    dedupeSentences(typeof value.summary === "string" ? value.summary : "", language),
    SUMMARY_MAX_CHARS,
  );
  if (summary === "" || end <= start) return null;
  const sourceFingerprint = storedText(value.sourceFingerprint, FINGERPRINT_MAX_CHARS);
  const id =
    trimmedText(value.id, SEGMENT_ID_MAX_CHARS) ||
    `segment-${start + 1}-${end}-${sourceFingerprint.slice(0, 8)}`;
  const range = { id, startMessageIndex: start, endMessageIndex: end };
  const events = Array.isArray(value.events)
    ? value.events
        .map((event, index) => normalizeEvent(event, index + 1, range))
        .filter((event): event is StorylineEvent => event !== null)
        .slice(0, EVENTS_PER_SEGMENT)
    : [];
  return {
    ...range,
    sourceFingerprint,
    summary,
    events,
    currentState: trimmedText(value.currentState, CURRENT_STATE_MAX_CHARS),
  };
}

/** Segments sorted by start; one that starts inside its predecessor's range is dropped. */
export function normalizeSegments(value: unknown, language: string): StorylineSegment[] {
  if (!Array.isArray(value)) return [];
  const sorted = value
    .map((segment) => normalizeSegment(segment, language))
    .filter((segment): segment is StorylineSegment => segment !== null)
    .sort((a, b) => a.startMessageIndex - b.startMessageIndex);
  return sorted
    .filter((segment, index) => {
      const previous = sorted[index - 1];
      return !previous || segment.startMessageIndex >= previous.endMessageIndex;
    })
    .slice(0, STORYLINE_MAX_SEGMENTS);
}

export function normalizeFactIssue(value: unknown): FactIssue | null {
  if (!isObject(value)) return null;
  const claim = trimmedText(value.claim, FACT_TEXT_MAX_CHARS);
  const evidence = trimmedText(value.evidence, FACT_TEXT_MAX_CHARS);
  const reason = trimmedText(value.reason, FACT_TEXT_MAX_CHARS);
  if (claim === "" || (reason === "direct_contradiction" && evidence === "")) return null;
  const confidence = typeof value.confidence === "number" ? value.confidence : NaN;
  return {
    claim,
    evidence,
    reason,
    confidence: Number.isFinite(confidence) ? Math.min(1, Math.max(0, confidence)) : 0,
  };
}

export function normalizeFactIssues(value: unknown): FactIssue[] {
  if (!Array.isArray(value)) return [];
  return value
    .map(normalizeFactIssue)
    .filter((issue): issue is FactIssue => issue !== null)
    .slice(0, MAX_WARNINGS);
}

function normalizeVerificationError(value: unknown): StorylineVerificationError | null {
  if (!isObject(value)) return null;
  const sectionStart = storedCount(value.sectionStart);
  return {
    sectionStart,
    sectionEnd: storedCount(value.sectionEnd, sectionStart, sectionStart),
    code: ERROR_CODES.find((code) => code === value.code) ?? "unknown",
    detail: trimmedText(value.detail, ERROR_DETAIL_MAX_CHARS),
  };
}

export function normalizeVerificationErrors(value: unknown): StorylineVerificationError[] {
  if (!Array.isArray(value)) return [];
  return value
    .map(normalizeVerificationError)
    .filter((error): error is StorylineVerificationError => error !== null)
    .slice(0, MAX_VERIFICATION_ERRORS);
}

function normalizeHistoryEntry(
  value: JsonObject,
  language: Language,
): StorylineHistoryEntry | null {
  const text = trimmedText(value.text, STORYLINE_TEXT_MAX_CHARS);
  if (text === "") return null;
  return {
    text,
    language: storyLanguage(value.language, text, language),
    coveredMessageCount: storedCount(value.coveredMessageCount),
    sourceFingerprint: storedText(value.sourceFingerprint, FINGERPRINT_MAX_CHARS),
    updatedAt: storedText(value.updatedAt, TIME_MAX_CHARS),
    verificationStatus: verificationStatus(value.verificationStatus),
    verificationErrors: normalizeVerificationErrors(value.verificationErrors),
    segments: normalizeSegments(value.segments, language),
  };
}

/** Later entries with the same text and fingerprint as an earlier one go; five stay. */
export function dedupeHistory(entries: readonly StorylineHistoryEntry[]): StorylineHistoryEntry[] {
  const seen = new Set<string>();
  return entries
    .filter((entry) => {
      const key = JSON.stringify([entry.text, entry.sourceFingerprint]);
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    })
    .slice(0, STORYLINE_HISTORY_MAX);
}

export function normalizeHistory(value: unknown, language: Language): StorylineHistoryEntry[] {
  if (!Array.isArray(value)) return [];
  return dedupeHistory(
    value
      .map((entry) => (isObject(entry) ? normalizeHistoryEntry(entry, language) : null))
      .filter((entry): entry is StorylineHistoryEntry => entry !== null),
  );
}
