import { estimateTokens } from "../ai";
import { isInLanguage, type ChatMessage, type StorylineState } from "../records";
import type { Language } from "../shell/languages";
import { languageNotice } from "./storyline-notices";
import {
  isHistoryEntryUsable,
  markStorylineLanguage,
  pushStorylineHistory,
} from "./storyline-history";
import { STORYLINE_TEXT_MAX_CHARS } from "./storyline-records";
import { emptyStoryline } from "./storyline-state";
import { incompleteRebuildText } from "./update-texts";
import { overLimitText, overReserveText } from "./workspace-texts";

// What the workspace's buttons do to a chat's story: pure steps from one state to the next.

export interface WorkspaceStory {
  storyline: StorylineState;
  messages: readonly ChatMessage[];
  language: Language;
  /** The story's share of the context, in tokens. */
  reserve: number;
}

/** Why a text the user wrote may not go on: over the hard limit, over the context share, or foreign. */
export type DraftProblem = "over-limit" | "over-reserve" | "foreign" | null;

interface DraftChange {
  storyline: StorylineState;
  changed: boolean;
}

/** Takes the user's text in: a changed text moves the old one into the history. */
function takeText(story: WorkspaceStory, draft: string): DraftChange {
  const state = story.storyline;
  const text = draft.trim();
  if (text === state.text.trim()) return { storyline: state, changed: false };
  return {
    changed: true,
    storyline: {
      ...state,
      history: pushStorylineHistory(state, story.language),
      text,
      language: story.language,
    },
  };
}

/** A text the user wrote has not been checked against the chat and has no segments. */
function unchecked(state: StorylineState): StorylineState {
  return {
    ...state,
    verificationStatus: state.text === "" ? "never" : "warning",
    verificationErrors: [],
    segments: [],
    recoveredFromHistory: false,
  };
}

export function draftProblem(story: WorkspaceStory, text: string): DraftProblem {
  if (text.length > STORYLINE_TEXT_MAX_CHARS) return "over-limit";
  if (estimateTokens(text) > story.reserve) return "over-reserve";
  return text !== "" && !isInLanguage(text, story.language) ? "foreign" : null;
}

function withProblem(
  story: WorkspaceStory,
  state: StorylineState,
  problem: Exclude<DraftProblem, null>,
): StorylineState {
  const { language } = story;
  if (problem === "over-limit") {
    return { ...state, lastError: overLimitText(STORYLINE_TEXT_MAX_CHARS, language) };
  }
  if (problem === "over-reserve") {
    const tokens = estimateTokens(state.text.trim());
    return { ...state, lastError: overReserveText(tokens, story.reserve, language) };
  }
  return markStorylineLanguage({ ...state, needsRebuild: true }, story.messages, language);
}

/** Save and close: the covered count and fingerprint stay as they were. */
export function savedStoryline(story: WorkspaceStory, draft: string): StorylineState {
  const { storyline, changed } = takeText(story, draft);
  const problem = draftProblem(story, storyline.text);
  if (problem) return withProblem(story, storyline, problem);
  return changed ? { ...unchecked(storyline), lastError: "" } : storyline;
}

export interface UpdateStart {
  storyline: StorylineState;
  /** False when the text breaks a limit and the update must not run. */
  run: boolean;
}

/** The text taken in before an update; a foreign text is marked for a rebuild and still runs. */
export function storylineBeforeUpdate(
  story: WorkspaceStory,
  draft: string,
  mode: "force" | "rebuild",
): UpdateStart {
  const taken = takeText(story, draft);
  const storyline = taken.changed ? unchecked(taken.storyline) : taken.storyline;
  const problem = draftProblem(story, storyline.text);
  if (problem === "over-limit" || (problem === "over-reserve" && mode === "force")) {
    return { storyline: withProblem(story, storyline, problem), run: false };
  }
  if (problem === "foreign")
    return { storyline: withProblem(story, storyline, problem), run: true };
  return { storyline, run: true };
}

export function clearedStoryline(story: WorkspaceStory): StorylineState {
  return {
    ...emptyStoryline(story.language),
    history: pushStorylineHistory(story.storyline, story.language),
  };
}

type Proposal =
  | "pendingText"
  | "pendingLanguage"
  | "pendingReason"
  | "pendingCoveredMessageCount"
  | "pendingSourceFingerprint"
  | "pendingSegments"
  | "warnings";

function noProposal(): Pick<StorylineState, Proposal> {
  return {
    pendingText: "",
    pendingLanguage: "",
    pendingReason: "",
    pendingCoveredMessageCount: 0,
    pendingSourceFingerprint: "",
    pendingSegments: [],
    warnings: [],
  };
}

export function discardedProposal(state: StorylineState): StorylineState {
  return { ...state, ...noProposal(), verificationErrors: [] };
}

/** The proposal becomes the story, unless it is foreign or a rebuild the chat has outgrown. */
export function acceptedProposal(story: WorkspaceStory, now: string): StorylineState {
  const state = story.storyline;
  const pending = state.pendingText.trim();
  if (pending === "") return state;
  const { language, messages } = story;
  if (state.pendingLanguage !== language || !isInLanguage(pending, language)) {
    return { ...state, lastError: languageNotice(language) };
  }
  const count = state.pendingCoveredMessageCount;
  if (state.pendingReason === "manual-review" && count !== messages.length) {
    return { ...state, lastError: incompleteRebuildText(count, messages.length, language) };
  }
  return {
    ...state,
    ...noProposal(),
    history: pushStorylineHistory(state, language),
    text: pending,
    language: state.pendingLanguage,
    coveredMessageCount: Math.min(count, messages.length),
    sourceFingerprint: state.pendingSourceFingerprint,
    updatedAt: now,
    needsRebuild: false,
    segments: structuredClone(state.pendingSegments),
    verificationStatus: "warning",
    recoveredFromHistory: false,
    lastError: "",
  };
}

/** The newest earlier version that still fits the chat; the language notice when none does. */
export function restoredStoryline(story: WorkspaceStory): StorylineState | null {
  const state = story.storyline;
  const index = state.history.findIndex((entry) =>
    isHistoryEntryUsable(story.messages, entry, story.language),
  );
  const entry = state.history[index];
  if (!entry) return null;
  return {
    ...state,
    ...noProposal(),
    text: entry.text,
    language: entry.language,
    coveredMessageCount: entry.coveredMessageCount,
    sourceFingerprint: entry.sourceFingerprint,
    updatedAt: entry.updatedAt,
    verificationStatus: entry.verificationStatus,
    verificationErrors: structuredClone(entry.verificationErrors),
    segments: structuredClone(entry.segments),
    needsRebuild: false,
    history: state.history.filter((_, position) => position !== index),
    recoveredFromHistory: false,
    lastError: "",
  };
}
