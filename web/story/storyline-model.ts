import { batch, computed, type ReadonlySignal, type Signal } from "@preact/signals";
import { after, type Cancel } from "../shell/clock";
import type { Language } from "../shell/languages";
import {
  storylineOutcomeText,
  storylineProgressText,
  type StorylineProgressPhase,
} from "./progress-texts";
import type { StorylineCells } from "./storyline-cells";
import { runStorylineUpdate, type StorylineRunDeps, type StorylineRunOutcome } from "./update-run";
import type { StorylineUpdateMode } from "./update-plan";
import type { ChatRecord } from "../records";

// The story memory's update runs over its cells (storyline-cells.ts): the progress they show, the
// one timer of the automatic update, and the notice that tells how the update of a held reply
// ended.

export const STORYLINE_UPDATE_DELAY_MS = 600;
export const STORYLINE_OUTCOME_MS = 7_000;

export interface StorylineModelDeps extends Omit<StorylineRunDeps, "cells" | "isCurrent"> {
  language: ReadonlySignal<Language>;
  /** The workspace is shown. */
  storylineOpen: Signal<boolean>;
}

export type StorylineModel = ReturnType<typeof createStorylineModel>;

export function createStorylineModel(deps: StorylineModelDeps, cells: StorylineCells) {
  const { updatingChatId, progressPhase, progressStep, progressTotal } = cells;
  const { notice, modalChatId, draft, outcome } = cells;
  let updateTimer: Cancel | null = null;
  let outcomeTimer: Cancel | null = null;
  // A page torn down mid-run stores nothing of it.
  let generation = 0;

  const progressText = computed(() =>
    storylineProgressText(
      progressPhase.value,
      progressStep.value,
      progressTotal.value,
      deps.language.value,
    ),
  );

  function setStorylineProgress(
    phase: StorylineProgressPhase,
    step = progressStep.peek(),
    total = progressTotal.peek(),
  ) {
    batch(() => {
      progressPhase.value = phase;
      progressStep.value = Math.max(0, Math.round(step));
      progressTotal.value = Math.max(0, Math.round(total));
    });
  }

  function resetStorylineProgress() {
    setStorylineProgress("idle", 0, 0);
  }

  function update(
    chatId: string,
    mode: StorylineUpdateMode = "auto",
    extra = 0,
  ): Promise<StorylineRunOutcome> {
    const started = generation;
    return runStorylineUpdate(
      {
        ...deps,
        cells: {
          updatingChatId,
          notice,
          draft,
          workspaceChatId: () => (deps.storylineOpen.peek() ? modalChatId.peek() : ""),
          setProgress: setStorylineProgress,
          resetProgress: resetStorylineProgress,
        },
        isCurrent: () => started === generation,
      },
      chatId,
      mode,
      extra,
    );
  }

  const findChat = (chatId: string): ChatRecord | undefined =>
    deps.chats.value.find((chat) => chat.id === chatId);

  function scheduleStorylineUpdate(chatId: string) {
    const chat = findChat(chatId);
    if (!chat || chat.mode === "free" || chat.storyline.lastError.trim() !== "") return;
    updateTimer?.();
    updateTimer = after(STORYLINE_UPDATE_DELAY_MS, () => {
      updateTimer = null;
      void update(chatId, "auto");
    });
  }

  function clearOutcome() {
    outcomeTimer?.();
    outcomeTimer = null;
    outcome.value = null;
  }

  function showStorylineOutcome(chatId: string, succeeded: boolean) {
    outcomeTimer?.();
    outcome.value = {
      chatId,
      kind: succeeded ? "success" : "warning",
      text: storylineOutcomeText(succeeded, deps.language.peek()),
    };
    outcomeTimer = after(STORYLINE_OUTCOME_MS, () => {
      outcomeTimer = null;
      if (outcome.peek()?.chatId === chatId) outcome.value = null;
    });
  }

  /** The progress while a story update runs, for the notice that the AI is busy; else null. */
  function busyProgressText(): string | null {
    const running = updatingChatId.peek() !== "" || deps.slot.aiTaskKind.peek() === "storyline";
    return running ? progressText.peek() : null;
  }

  function dispose() {
    generation += 1;
    updateTimer?.();
    updateTimer = null;
    outcomeTimer?.();
    outcomeTimer = null;
  }

  return {
    ...cells,
    progressText,
    runStorylineUpdate: update,
    scheduleStorylineUpdate,
    clearOutcome,
    showStorylineOutcome,
    busyProgressText,
    dispose,
  };
}
