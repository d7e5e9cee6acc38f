import type { ChatRecord, StorylineSegment } from "../records";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { segmentsCoverMessages } from "./segment-coverage";
import { normalizeSegments } from "./storyline-records";

// What an incremental update may build on: the stored chain while it still fits the messages,
// else a story without a usable chain carried over as one segment, else nothing.

type StoryChat = Pick<ChatRecord, "messages" | "storyline">;

function coveredCount(chat: StoryChat): number {
  return Math.min(chat.storyline.coveredMessageCount, chat.messages.length);
}

/** The whole stored story as one segment, when its own fingerprint still matches. */
export function legacySegment(chat: StoryChat, language: string): StorylineSegment | null {
  const n = coveredCount(chat);
  const story = chat.storyline;
  const text = story.text.trim();
  const fingerprint = fingerprintMessages(chat.messages, n);
  if (text === "" || n <= 0 || story.sourceFingerprint !== fingerprint) return null;
  const segment = {
    id: `legacy-1-${n}-${fingerprint.slice(0, 8)}`,
    startMessageIndex: 0,
    endMessageIndex: n,
    sourceFingerprint: rangeFingerprint(chat.messages, 0, n),
    summary: text,
    events: [],
    currentState: "",
  };
  return normalizeSegments([segment], language)[0] ?? null;
}

export function reusableSegments(chat: StoryChat, language: string): StorylineSegment[] {
  const n = coveredCount(chat);
  const stored = chat.storyline.segments;
  if (segmentsCoverMessages(chat.messages, stored, n)) return structuredClone(stored);
  const legacy = legacySegment(chat, language);
  return legacy ? [legacy] : [];
}
