import { computed, type ReadonlySignal } from "@preact/signals";
import { storylineFlowText, type StorylineOutcome } from "../../story";
import type { Language } from "../../shell/languages";

// The row beside the input that follows a reply held for a story update: what it shows and
// which sign it carries.

export interface StorylineFlowSource {
  readonly updatingChatId: ReadonlySignal<string>;
  readonly progressText: ReadonlySignal<string>;
  readonly outcome: ReadonlySignal<StorylineOutcome | null>;
  /** A cancel of the running AI work is under way. */
  readonly cancelling: ReadonlySignal<boolean>;
}

export interface StorylineFlowDeps {
  source: StorylineFlowSource | undefined;
  openChatId: ReadonlySignal<string>;
  heldReplyChatId: ReadonlySignal<string>;
  isGenerating: ReadonlySignal<boolean>;
  language: ReadonlySignal<Language>;
}

export type StorylineFlowKind = "success" | "warning" | "running";

export function createStorylineFlow(deps: StorylineFlowDeps) {
  const { source } = deps;
  const shownOutcome = computed(() => {
    const outcome = source?.outcome.value ?? null;
    return outcome?.chatId === deps.openChatId.value ? outcome : null;
  });
  const text = computed(() =>
    storylineFlowText({
      openChatId: deps.openChatId.value,
      updatingChatId: source?.updatingChatId.value ?? "",
      heldReplyChatId: deps.heldReplyChatId.value,
      isGenerating: deps.isGenerating.value,
      progressText: source?.progressText.value ?? "",
      outcome: source?.outcome.value ?? null,
      language: deps.language.value,
    }),
  );
  /** The outcome shows only when neither step of an update is under way. */
  const kind = computed((): StorylineFlowKind => {
    const outcome = shownOutcome.value;
    return outcome && text.value === outcome.text ? outcome.kind : "running";
  });
  return {
    text,
    kind,
    cancelling: computed(() => source?.cancelling.value ?? false),
  };
}

export type StorylineFlow = ReturnType<typeof createStorylineFlow>;
