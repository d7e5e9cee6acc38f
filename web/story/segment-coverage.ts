import type { ChatMessage, StorylineSegment } from "../records";
import { rangeFingerprint } from "./fingerprint";
import { STORYLINE_MAX_SEGMENTS } from "./storyline-records";

// Whether a chain of segments still describes the first `count` messages: back to back from
// the first message, each carrying the fingerprint of its own range. An edited, inserted or
// deleted message breaks the chain from the segment that held it on.

type Coverage = Pick<
  StorylineSegment,
  "startMessageIndex" | "endMessageIndex" | "sourceFingerprint"
>;

export function segmentsCoverMessages(
  messages: readonly Pick<ChatMessage, "role" | "charId" | "content">[],
  segments: readonly Coverage[],
  count: number,
): boolean {
  const end = Math.min(messages.length, Math.max(0, Math.round(count) || 0));
  if (end === 0) return segments.length === 0;
  if (segments.length === 0 || segments.length > STORYLINE_MAX_SEGMENTS) return false;
  let position = 0;
  for (const segment of segments) {
    const { startMessageIndex: start, endMessageIndex: stop } = segment;
    if (start !== position || stop <= start || stop > end) return false;
    if (segment.sourceFingerprint !== rangeFingerprint(messages, start, stop)) return false;
    position = stop;
  }
  return position === end;
}
