import {
  isInLanguage,
  type ChatMessage,
  type StorylineHistoryEntry,
  type StorylineState,
} from "../records";
import type { Language } from "../shell/languages";
import { fingerprintMessages } from "./fingerprint";
import { languageNotice } from "./storyline-notices";
import { dedupeHistory, normalizeVerificationErrors, storyLanguage } from "./storyline-records";

// Earlier versions of the story so far, and the rules that tie the current text to the chat's
// messages and to the interface language: a changed chat brings back the newest version that
// still fits, a text in another language is put aside.

/** Fingerprints of the first n messages, each computed once per operation. */
export type Fingerprints = (count: number) => string;

export function fingerprintsOf(messages: readonly ChatMessage[]): Fingerprints {
  const known = new Map<number, string>();
  return (count) => {
    let fingerprint = known.get(count);
    if (fingerprint === undefined) {
      fingerprint = fingerprintMessages(messages, count);
      known.set(count, fingerprint);
    }
    return fingerprint;
  };
}

/** The history after keeping the current text as the newest earlier version. */
export function pushStorylineHistory(
  state: StorylineState,
  language: Language,
): StorylineHistoryEntry[] {
  const text = state.text.trim();
  if (text === "") return dedupeHistory(state.history);
  const entry: StorylineHistoryEntry = {
    text,
    language: storyLanguage(state.language, text, language),
    coveredMessageCount: state.coveredMessageCount,
    sourceFingerprint: state.sourceFingerprint,
    updatedAt: state.updatedAt,
    verificationStatus: state.verificationStatus,
    verificationErrors: normalizeVerificationErrors(state.verificationErrors),
    segments: structuredClone(state.segments),
  };
  return dedupeHistory([entry, ...state.history]);
}

/** Whether an earlier version is in the language and still covers the chat's messages. */
export function isHistoryEntryUsable(
  messages: readonly ChatMessage[],
  entry: StorylineHistoryEntry,
  language: Language,
  fingerprints: Fingerprints = fingerprintsOf(messages),
): boolean {
  if (entry.language !== language || !isInLanguage(entry.text, language)) return false;
  const count = entry.coveredMessageCount;
  return (
    count === 0 || (count <= messages.length && entry.sourceFingerprint === fingerprints(count))
  );
}

function withoutProposal(state: StorylineState): StorylineState {
  return {
    ...state,
    pendingText: "",
    pendingLanguage: "",
    pendingReason: "",
    pendingCoveredMessageCount: 0,
    pendingSourceFingerprint: "",
    pendingSegments: [],
    warnings: [],
  };
}

function restoreEntry(
  state: StorylineState,
  entry: StorylineHistoryEntry,
  history: StorylineHistoryEntry[],
): StorylineState {
  return {
    ...withoutProposal(state),
    text: entry.text,
    language: entry.language,
    coveredMessageCount: entry.coveredMessageCount,
    sourceFingerprint: entry.sourceFingerprint,
    updatedAt: entry.updatedAt,
    verificationStatus: entry.verificationStatus,
    verificationErrors: entry.verificationErrors,
    segments: entry.segments,
    needsRebuild: false,
    history,
    recoveredFromHistory: true,
    lastError: "",
  };
}

/**
 * After the chat changed: keeps a text whose covered messages are unchanged, else brings back
 * the newest history version that still fits (it and all newer ones leave the history), else
 * keeps the text visible but marks it for a rebuild.
 */
export function recoverStorylineFromHistory(
  state: StorylineState,
  messages: readonly ChatMessage[],
  language: Language,
  fingerprints: Fingerprints = fingerprintsOf(messages),
): StorylineState {
  const count = state.coveredMessageCount;
  if (state.text === "" || count === 0 || state.needsRebuild) return state;
  if (fingerprints(count) === state.sourceFingerprint) return state;
  const index = state.history.findIndex((entry) =>
    isHistoryEntryUsable(messages, entry, language, fingerprints),
  );
  const entry = state.history[index];
  if (entry) return restoreEntry(state, entry, state.history.slice(index + 1));
  return {
    ...withoutProposal(state),
    coveredMessageCount: 0,
    sourceFingerprint: "",
    needsRebuild: true,
    segments: [],
    verificationStatus: "never",
    verificationErrors: [],
    recoveredFromHistory: false,
    lastError: "",
  };
}

function isForeign(text: string, textLanguage: string, language: Language): boolean {
  return text.trim() !== "" && (textLanguage !== language || !isInLanguage(text, language));
}

/** Ties the story text and the proposal to the interface language. */
export function markStorylineLanguage(
  state: StorylineState,
  messages: readonly ChatMessage[],
  language: Language,
  fingerprints: Fingerprints = fingerprintsOf(messages),
): StorylineState {
  let result = state;
  const textForeign = isForeign(state.text, state.language, language);
  if (textForeign) {
    result = {
      ...result,
      history: pushStorylineHistory(state, language),
      text: "",
      language,
      coveredMessageCount: 0,
      sourceFingerprint: "",
      updatedAt: "",
      needsRebuild: true,
      segments: [],
      verificationStatus: "never",
      verificationErrors: [],
      recoveredFromHistory: false,
      lastError: languageNotice(language),
    };
  }
  if (isForeign(result.pendingText, result.pendingLanguage, language)) {
    result = {
      ...withoutProposal(result),
      verificationErrors: [],
      lastError: languageNotice(language),
    };
  }
  const awaitsRebuild =
    result.text.trim() === "" && result.needsRebuild && result.language !== language;
  if (!textForeign && !awaitsRebuild) return result;
  const index = result.history.findIndex((entry) =>
    isHistoryEntryUsable(messages, entry, language, fingerprints),
  );
  const entry = result.history[index];
  if (!entry) return result;
  return restoreEntry(
    result,
    entry,
    result.history.filter((_, position) => position !== index),
  );
}

/** Stored fingerprints from before markers were stripped are rewritten to the stripped form. */
export function migrateStorylineFingerprints(
  messages: readonly ChatMessage[],
  state: StorylineState,
  fingerprints: Fingerprints = fingerprintsOf(messages),
): StorylineState {
  const migrated = (fingerprint: string, count: number) => {
    if (fingerprint === "" || count <= 0) return fingerprint;
    const stripped = fingerprints(count);
    if (fingerprint === stripped) return fingerprint;
    return fingerprint === fingerprintMessages(messages, count, false) ? stripped : fingerprint;
  };
  return {
    ...state,
    sourceFingerprint: migrated(state.sourceFingerprint, state.coveredMessageCount),
    pendingSourceFingerprint: migrated(
      state.pendingSourceFingerprint,
      state.pendingCoveredMessageCount,
    ),
    history: state.history.map((entry) => ({
      ...entry,
      sourceFingerprint: migrated(entry.sourceFingerprint, entry.coveredMessageCount),
    })),
  };
}
