import type { StorylineTriggers } from "../../chat";

// What the AI control asks of features this version does not have. They are what an absent
// feature truthfully is: nothing running, so nothing to cancel or stop.

/** The story so far is never updated in this version: no reply waits for it. */
export function noStorylineUpdates(): StorylineTriggers {
  return {
    isStorylineUpdateDue: () => false,
    runStorylineUpdate: () => Promise.resolve(false),
    scheduleStorylineUpdate: () => undefined,
    clearStorylineNotices: () => undefined,
    showStorylineOutcome: () => undefined,
  };
}
