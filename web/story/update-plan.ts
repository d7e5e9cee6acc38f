import type { ChatRecord, StorylineSettings } from "../records";
import { recentWindowStart } from "./storyline-budgets";

// When an automatic update is due and which stretch of the chat a run summarises: from the
// covered index (or the first message for a full rebuild) up to the recent window, or to the
// end of the chat for a full rebuild.

export type StorylineUpdateMode = "auto" | "force" | "rebuild";

type PlanChat = Pick<ChatRecord, "messages" | "storyline" | "mode">;

export interface UpdatePlan {
  full: boolean;
  start: number;
  end: number;
}

/** Non-system messages at or after `from`: by default the first message not yet covered. */
export function newMessagesSinceCoverage(chat: PlanChat, from?: number): number {
  const start = from ?? (chat.storyline.needsRebuild ? 0 : chat.storyline.coveredMessageCount);
  return chat.messages.slice(Math.max(0, start)).filter((message) => message.role !== "system")
    .length;
}

/**
 * The stretch a run would summarise; "not-enough" when an automatic run has too few new
 * messages, "nothing-new" when the recent window leaves nothing to summarise.
 */
export function planStorylineUpdate(
  chat: PlanChat,
  settings: Pick<StorylineSettings, "updateEveryMessages">,
  mode: StorylineUpdateMode,
  extra = 0,
): UpdatePlan | "not-enough" | "nothing-new" {
  const full = mode === "rebuild" || chat.storyline.needsRebuild;
  const start = full ? 0 : chat.storyline.coveredMessageCount;
  const added = Math.max(0, Math.round(extra));
  const newCount = newMessagesSinceCoverage(chat, start) + added;
  if (mode === "auto" && newCount < settings.updateEveryMessages) return "not-enough";
  const end = full ? chat.messages.length : recentWindowStart(chat.messages, extra);
  return end <= start ? "nothing-new" : { full, start, end };
}

/**
 * Whether the next fresh reply should be held for an automatic update. It is held only when
 * that run would have a stretch to summarise: a due count whose stretch still lies inside the
 * recent window would hold the reply for a run that can only stop.
 */
export function isStorylineUpdateDue(
  chat: PlanChat | null | undefined,
  settings: Pick<StorylineSettings, "enabled" | "updateEveryMessages">,
): boolean {
  if (!chat || chat.mode === "free" || !settings.enabled) return false;
  const story = chat.storyline;
  if (story.pendingText !== "" || story.needsRebuild || story.lastError.trim() !== "") return false;
  if (newMessagesSinceCoverage(chat) + 1 < settings.updateEveryMessages) return false;
  return typeof planStorylineUpdate(chat, settings, "auto", 1) === "object";
}
