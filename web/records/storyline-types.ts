import type { Language } from "../shell/languages";

// The story so far that a chat (and each of its checkpoints) carries, with its provenance.

export type VerificationStatus = "never" | "verified" | "unavailable" | "warning";
export type PendingReason =
  "" | "warning" | "verification-unavailable" | "manual-review" | "quality-warning";
export type StorylineEventKind =
  "plot" | "relationship" | "decision" | "boundary" | "open_thread" | "resolution";
export type VerificationErrorCode =
  "invalid-json" | "http-error" | "timeout" | "connection" | "empty-response" | "unknown";

export interface StorylineEvent {
  id: string;
  kind: StorylineEventKind;
  text: string;
  evidenceMessageNumbers: number[];
}

export interface StorylineSegment {
  id: string;
  startMessageIndex: number;
  endMessageIndex: number;
  sourceFingerprint: string;
  summary: string;
  events: StorylineEvent[];
  currentState: string;
}

export interface StorylineVerificationError {
  sectionStart: number;
  sectionEnd: number;
  code: VerificationErrorCode;
  detail: string;
}

export interface FactIssue {
  claim: string;
  evidence: string;
  reason: string;
  confidence: number;
}

export interface StorylineHistoryEntry {
  text: string;
  language: Language;
  coveredMessageCount: number;
  sourceFingerprint: string;
  updatedAt: string;
  verificationStatus: VerificationStatus;
  verificationErrors: StorylineVerificationError[];
  segments: StorylineSegment[];
}

export interface StorylineState {
  privacyVersion: number;
  text: string;
  language: Language;
  coveredMessageCount: number;
  sourceFingerprint: string;
  updatedAt: string;
  needsRebuild: boolean;
  pendingText: string;
  pendingLanguage: Language | "";
  pendingReason: PendingReason;
  pendingCoveredMessageCount: number;
  pendingSourceFingerprint: string;
  warnings: FactIssue[];
  verificationStatus: VerificationStatus;
  verificationErrors: StorylineVerificationError[];
  segments: StorylineSegment[];
  pendingSegments: StorylineSegment[];
  history: StorylineHistoryEntry[];
  recoveredFromHistory: boolean;
  lastError: string;
}

export type DetailLevel = "compact" | "balanced" | "detailed";

export interface StorylineSettings {
  enabled: boolean;
  updateEveryMessages: 12 | 20 | 30;
  detailLevel: DetailLevel;
  verificationEnabled: boolean;
}
