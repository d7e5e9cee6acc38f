import { isObject, type JsonObject } from "../shell/record-helpers";
import type { Language } from "../shell/languages";
import { privacyNotice } from "./storyline-notices";
import {
  FINGERPRINT_MAX_CHARS,
  normalizeFactIssues,
  normalizeHistory,
  normalizeSegments,
  normalizeVerificationErrors,
  STORYLINE_TEXT_MAX_CHARS,
  storedCount,
  storedText,
  storyLanguage,
  TIME_MAX_CHARS,
  verificationStatus,
} from "./storyline-records";
import type { PendingReason, StorylineState } from "../records";

// The story-so-far record of a chat and its normaliser, which never fails.

export const STORYLINE_PRIVACY_VERSION = 1;
const LAST_ERROR_MAX_CHARS = 1_000;
const PENDING_REASONS: readonly PendingReason[] = [
  "warning",
  "verification-unavailable",
  "manual-review",
  "quality-warning",
];

export function emptyStoryline(language: Language): StorylineState {
  return {
    privacyVersion: STORYLINE_PRIVACY_VERSION,
    text: "",
    language,
    coveredMessageCount: 0,
    sourceFingerprint: "",
    updatedAt: "",
    needsRebuild: false,
    pendingText: "",
    pendingLanguage: "",
    pendingReason: "",
    pendingCoveredMessageCount: 0,
    pendingSourceFingerprint: "",
    warnings: [],
    verificationStatus: "never",
    verificationErrors: [],
    segments: [],
    pendingSegments: [],
    history: [],
    recoveredFromHistory: false,
    lastError: "",
  };
}

function nonEmptyList(value: unknown): boolean {
  return Array.isArray(value) && value.length > 0;
}

/**
 * A record built before private thoughts were kept out of the story memory may contain them;
 * it is dropped whole and marked for a rebuild.
 */
function isOutdated(stored: JsonObject, text: string, pendingText: string): boolean {
  const version = Number(stored.privacyVersion ?? NaN);
  const generation = Number.isFinite(version) ? Math.round(Math.min(1, Math.max(0, version))) : 0;
  if (generation >= STORYLINE_PRIVACY_VERSION) return false;
  return (
    text.trim() !== "" ||
    pendingText.trim() !== "" ||
    nonEmptyList(stored.segments) ||
    nonEmptyList(stored.pendingSegments) ||
    nonEmptyList(stored.history)
  );
}

function pendingReason(stored: JsonObject, pendingText: string): PendingReason {
  const reason = PENDING_REASONS.find((known) => known === stored.pendingReason);
  return reason ?? (pendingText.trim() !== "" ? "warning" : "");
}

export function normalizeStoryline(value: unknown, language: Language): StorylineState {
  if (!isObject(value)) return emptyStoryline(language);
  const text = storedText(value.text, STORYLINE_TEXT_MAX_CHARS);
  const pendingText = storedText(value.pendingText, STORYLINE_TEXT_MAX_CHARS);
  const updatedAt = storedText(value.updatedAt, TIME_MAX_CHARS);
  const textLanguage = storyLanguage(value.language, text, language);
  if (isOutdated(value, text, pendingText)) {
    return {
      ...emptyStoryline(textLanguage),
      updatedAt,
      needsRebuild: true,
      lastError: privacyNotice(language),
    };
  }
  return {
    privacyVersion: STORYLINE_PRIVACY_VERSION,
    text,
    language: textLanguage,
    coveredMessageCount: storedCount(value.coveredMessageCount),
    sourceFingerprint: storedText(value.sourceFingerprint, FINGERPRINT_MAX_CHARS),
    updatedAt,
    needsRebuild: Boolean(value.needsRebuild),
    pendingText,
    pendingLanguage:
      pendingText.trim() === "" ? "" : storyLanguage(value.pendingLanguage, pendingText, language),
    pendingReason: pendingReason(value, pendingText),
    pendingCoveredMessageCount: storedCount(value.pendingCoveredMessageCount),
    pendingSourceFingerprint: storedText(value.pendingSourceFingerprint, FINGERPRINT_MAX_CHARS),
    warnings: normalizeFactIssues(value.warnings),
    verificationStatus: verificationStatus(value.verificationStatus),
    verificationErrors: normalizeVerificationErrors(value.verificationErrors),
    segments: normalizeSegments(value.segments, language),
    pendingSegments: normalizeSegments(value.pendingSegments, language),
    history: normalizeHistory(value.history, language),
    recoveredFromHistory: Boolean(value.recoveredFromHistory),
    lastError: storedText(value.lastError, LAST_ERROR_MAX_CHARS),
  };
}
