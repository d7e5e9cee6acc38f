import type { ReadonlySignal } from "@preact/signals";
import type { ChatStoryHooks } from "../../records";
import { storyHooks } from "../../story";
import type { Language } from "../../shell/languages";

/** The story rules in the interface language of the moment each rule runs. */
export function liveStoryHooks(language: ReadonlySignal<Language>): ChatStoryHooks {
  const now = () => storyHooks(language.peek());
  return {
    fitStoryline: (value, messages) => now().fitStoryline(value, messages),
    loadCheckpointStoryline: (value, messages) => now().loadCheckpointStoryline(value, messages),
    copyStoryline: (state) => now().copyStoryline(state),
    recoverStoryline: (state, messages) => now().recoverStoryline(state, messages),
    normalizeLoreStates: (...args) => now().normalizeLoreStates(...args),
  };
}
