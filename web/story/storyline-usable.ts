import { estimateTokens } from "../ai";
import { isInLanguage, type ChatRecord, type StorylineSettings } from "../records";
import type { Language } from "../shell/languages";
import { fingerprintMessages } from "./fingerprint";
import { segmentsCoverMessages } from "./segment-coverage";
import { storyTokenReserve, type ContextLimits } from "./storyline-budgets";
import { STORYLINE_TEXT_MAX_CHARS } from "./storyline-records";

// Whether a chat's stored story may go to the model: it must be switched on, written in the
// interface language, small enough for its share of the context, and still built from the
// messages the chat holds now.

export interface StorylineUse {
  settings: StorylineSettings;
  language: Language;
  limits: ContextLimits;
}

type StoryChat = Pick<ChatRecord, "messages" | "storyline" | "aiParams">;

function fitsItsShare(chat: StoryChat, use: StorylineUse): boolean {
  const text = chat.storyline.text.trim();
  return (
    text.length <= STORYLINE_TEXT_MAX_CHARS &&
    estimateTokens(text) <= storyTokenReserve(chat, use.limits)
  );
}

export function isStorylineUsable(chat: StoryChat | null | undefined, use: StorylineUse): boolean {
  if (!chat || !use.settings.enabled) return false;
  const story = chat.storyline;
  if (story.text.trim() === "" || story.needsRebuild) return false;
  if (story.language !== use.language || !isInLanguage(story.text, use.language)) return false;
  if (!fitsItsShare(chat, use)) return false;
  const covered = story.coveredMessageCount;
  // A story written by hand is tied to no messages.
  if (covered === 0) return true;
  if (covered > chat.messages.length) return false;
  if (story.sourceFingerprint !== fingerprintMessages(chat.messages, covered)) return false;
  return (
    story.segments.length === 0 || segmentsCoverMessages(chat.messages, story.segments, covered)
  );
}
