import { signal } from "@preact/signals";
import type { StorylineProgressPhase } from "./progress-texts";

// The story memory's running state as the page keeps it from its first screen on: which chat is
// being updated and how far, the workspace's shown chat and text, the notice under it and how
// the update of a held reply ended. The update runs and the workspace load later and write here.

export interface StorylineOutcome {
  chatId: string;
  kind: "success" | "warning";
  text: string;
}

export function createStorylineCells() {
  return {
    /** The chat whose update runs; "" when none. */
    updatingChatId: signal(""),
    progressPhase: signal<StorylineProgressPhase>("idle"),
    progressStep: signal(0),
    progressTotal: signal(0),
    notice: signal(""),
    /** The chat the workspace shows. */
    modalChatId: signal(""),
    /** The text being edited in the workspace. */
    draft: signal(""),
    outcome: signal<StorylineOutcome | null>(null),
  };
}

export type StorylineCells = ReturnType<typeof createStorylineCells>;
