import type { ChatMessage, ChatRecord, StorylineSegment, StorylineState } from "../records";
import type { Language } from "../shell/languages";
import {
  fingerprintsOf,
  markStorylineLanguage,
  migrateStorylineFingerprints,
  recoverStorylineFromHistory,
  type Fingerprints,
} from "./storyline-history";
import { inputModeNotice } from "./storyline-notices";
import { emptyStoryline, normalizeStoryline } from "./storyline-state";

// How a loaded story record is fitted to the messages it belongs to: covered counts never
// exceed the messages, and (in a chat) no segment reaches past them.

function clampCount(count: number, messageCount: number): number {
  return Math.min(count, messageCount);
}

function segmentsWithin(segments: StorylineSegment[], messageCount: number): StorylineSegment[] {
  return segments.filter((segment) => segment.endMessageIndex <= messageCount);
}

/** A chat's stored story record, normalised and fitted to its messages. */
export function loadChatStoryline(
  value: unknown,
  messages: readonly ChatMessage[],
  language: Language,
  fingerprints: Fingerprints = fingerprintsOf(messages),
): StorylineState {
  const state = normalizeStoryline(value, language);
  const count = messages.length;
  const fitted: StorylineState = {
    ...state,
    coveredMessageCount: clampCount(state.coveredMessageCount, count),
    pendingCoveredMessageCount: clampCount(state.pendingCoveredMessageCount, count),
    segments: segmentsWithin(state.segments, count),
    pendingSegments: segmentsWithin(state.pendingSegments, count),
    history: state.history.map((entry) => ({
      ...entry,
      coveredMessageCount: clampCount(entry.coveredMessageCount, count),
      segments: segmentsWithin(entry.segments, count),
    })),
  };
  return migrateStorylineFingerprints(messages, fitted, fingerprints);
}

/** A checkpoint's stored story record: its segments are kept as they are. */
export function loadCheckpointStoryline(
  value: unknown,
  messages: readonly ChatMessage[],
  language: Language,
): StorylineState {
  const state = normalizeStoryline(value, language);
  return migrateStorylineFingerprints(messages, {
    ...state,
    coveredMessageCount: clampCount(state.coveredMessageCount, messages.length),
    pendingCoveredMessageCount: clampCount(state.pendingCoveredMessageCount, messages.length),
  });
}

/**
 * A chat's stored story record, loaded, then settled: a version that fits the messages is
 * recovered and the text is tied to the language. Every step asks for the fingerprints of the
 * same messages, so each is computed once.
 */
export function fitChatStoryline(
  value: unknown,
  messages: readonly ChatMessage[],
  language: Language,
): StorylineState {
  const fingerprints = fingerprintsOf(messages);
  const loaded = loadChatStoryline(value, messages, language, fingerprints);
  const recovered = recoverStorylineFromHistory(loaded, messages, language, fingerprints);
  return markStorylineLanguage(recovered, messages, language, fingerprints);
}

/** Every chat's story record normalised again and tied to a newly chosen language. */
export function normalizeAllStorylines(
  chats: readonly ChatRecord[],
  language: Language,
): ChatRecord[] {
  return chats.map((chat) => ({
    ...chat,
    storyline: markStorylineLanguage(
      normalizeStoryline(chat.storyline, language),
      chat.messages,
      language,
    ),
  }));
}

/**
 * After a change of the player input mode old turns read differently, so every chat's story
 * starts over; chats with anything but notices are marked for a rebuild. Checkpoints keep theirs.
 */
export function resetStorylinesForInputMode(
  chats: readonly ChatRecord[],
  language: Language,
): ChatRecord[] {
  return chats.map((chat) => {
    const rebuild = chat.messages.some((message) => message.role !== "system");
    return {
      ...chat,
      storyline: {
        ...emptyStoryline(language),
        needsRebuild: rebuild,
        lastError: rebuild ? inputModeNotice(language) : "",
      },
    };
  });
}
