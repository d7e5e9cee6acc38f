import { isStorylineUsable } from "../story";
import type { ChatRecord } from "../records";
import type { PrivacyView } from "./privacy-view";
import type { PromptSettings, ReplyRequest } from "./prompt-sources";
import { STORY_HEADING, STORY_PREFACE } from "./system-prompt-texts";

// The chat's story so far stands in for the older messages it covers. It is sent only while it
// still fits the chat, and never when it repeats what the player kept private.

export interface StoryBlock {
  /** The block for the system prompt, or "" when no story is sent. */
  text: string;
  /** How many of the first messages the sent story covers; 0 when none is sent. */
  coveredMessageCount: number;
  /** The story repeats private text and must be rebuilt. */
  leaked: boolean;
}

const NO_STORY: StoryBlock = { text: "", coveredMessageCount: 0, leaked: false };

export function storySoFarBlock(
  chat: ChatRecord,
  request: ReplyRequest,
  historyPrivacy: PrivacyView,
  settings: PromptSettings,
): StoryBlock {
  const { language } = settings;
  if (
    !isStorylineUsable(chat, { settings: settings.storyline, language, limits: settings.limits })
  ) {
    return NO_STORY;
  }
  const story = chat.storyline;
  // A regenerated reply must not be described by a story that already covers it.
  const { regenerateIndex } = request;
  if (regenerateIndex !== undefined && story.coveredMessageCount > regenerateIndex) return NO_STORY;
  if (historyPrivacy.leakCheck()(story.text)) {
    return { ...NO_STORY, leaked: true };
  }
  return {
    text: `${STORY_HEADING}\n\n${STORY_PREFACE}\n\n${story.text.trim()}`,
    coveredMessageCount: story.coveredMessageCount,
    leaked: false,
  };
}
