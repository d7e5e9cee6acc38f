import type { ChatStoryHooks } from "../records";
import type { Language } from "../shell/languages";
import { normalizeLoreEntryStates } from "./lore-records";
import { recoverStorylineFromHistory } from "./storyline-history";
import { fitChatStoryline, loadCheckpointStoryline } from "./storyline-fitting";
import { normalizeStoryline } from "./storyline-state";

/** The story side's rules for the records a chat carries, in the given interface language. */
export function storyHooks(language: Language): ChatStoryHooks {
  return {
    fitStoryline: (value, messages) => fitChatStoryline(value, messages, language),
    loadCheckpointStoryline: (value, messages) =>
      loadCheckpointStoryline(value, messages, language),
    copyStoryline: (state) => normalizeStoryline(state, language),
    recoverStoryline: (state, messages) => recoverStorylineFromHistory(state, messages, language),
    normalizeLoreStates: normalizeLoreEntryStates,
  };
}
