import type { StorylineState } from "./storyline-types";
import type { AiParams } from "../ai";
import type { ChatMessage, LoreEntryStates } from "./chat-types";

// A chat carries records whose rules live elsewhere: its story so far and lore states (the
// story side, which itself builds on the chat) and its sampling parameters (the AI settings).
// Their normalisers reach the chat records through these hooks, wired once by the page.

export interface ChatStoryHooks {
  /**
   * A chat's stored story record, normalised, fitted to its messages and settled: a version that
   * fits them is recovered, and the text is tied to the UI language.
   */
  fitStoryline(value: unknown, messages: readonly ChatMessage[]): StorylineState;
  /** A checkpoint's stored story record, normalised and fitted to its messages. */
  loadCheckpointStoryline(value: unknown, messages: readonly ChatMessage[]): StorylineState;
  /** A normalised deep copy, for a working copy of a chat. */
  copyStoryline(state: StorylineState): StorylineState;
  /** After a change: keep, recover or mark the story text for its changed messages. */
  recoverStoryline(state: StorylineState, messages: readonly ChatMessage[]): StorylineState;
  normalizeLoreStates(value: unknown): LoreEntryStates;
}

export interface ChatRecordDeps {
  story: ChatStoryHooks;
  /** The AI settings' normaliser, with the global parameters as defaults for bad fields. */
  normalizeParams(value: unknown): AiParams;
  /** The AI settings' start preset whose values these are, or null. */
  matchingPresetId(params: AiParams): string | null;
}
