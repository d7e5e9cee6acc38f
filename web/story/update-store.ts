import type {
  ChatRecord,
  FactIssue,
  PendingReason,
  StorylineSegment,
  StorylineState,
  StorylineVerificationError,
  VerificationStatus,
} from "../records";
import type { Language } from "../shell/languages";
import { fingerprintMessages } from "./fingerprint";
import { pushStorylineHistory } from "./storyline-history";
import { chatChangedText } from "./update-texts";
import type { StorylineUpdateMode } from "./update-plan";

// What a finished run stores: the new story at once, or a proposal for the user's review when
// it is the user's full rebuild or carries fact-check warnings. Before anything is stored the
// summarised messages must be as they were when the run began.

const MAX_PROPOSAL_WARNINGS = 5;
const MAX_ERRORS = 12;

export interface UpdateResult {
  mode: StorylineUpdateMode;
  full: boolean;
  /** The end of the summarised stretch, exclusive. */
  end: number;
  story: string;
  segments: StorylineSegment[];
  warnings: FactIssue[];
  verificationErrors: StorylineVerificationError[];
  /** The fingerprint of messages [0, end) and the message count when the run began. */
  fingerprint: string;
  messageCount: number;
}

export interface UpdateDecision {
  pendingReason: PendingReason;
  verificationStatus: VerificationStatus;
}

export function decideUpdate(result: UpdateResult, verificationEnabled: boolean): UpdateDecision {
  const pendingReason: PendingReason =
    result.full && result.mode !== "auto"
      ? "manual-review"
      : result.warnings.length > 0
        ? "warning"
        : "";
  const verificationStatus: VerificationStatus =
    result.warnings.length > 0
      ? "warning"
      : result.verificationErrors.length > 0
        ? "unavailable"
        : verificationEnabled
          ? "verified"
          : "never";
  return { pendingReason, verificationStatus };
}

/** Whether the chat as it is now still holds the messages the run summarised. */
export function isUnchangedSinceRun(
  chat: Pick<ChatRecord, "messages">,
  result: UpdateResult,
): boolean {
  const rebuiltByUser = result.full && result.mode !== "auto";
  if (rebuiltByUser && chat.messages.length !== result.messageCount) return false;
  return fingerprintMessages(chat.messages, result.end) === result.fingerprint;
}

export interface StoredUpdate {
  storyline: StorylineState;
  /** False when the chat changed and only the need for a rebuild was recorded. */
  stored: boolean;
}

export function storeUpdate(
  chat: Pick<ChatRecord, "messages" | "storyline">,
  result: UpdateResult,
  decision: UpdateDecision,
  language: Language,
  now: string,
): StoredUpdate {
  const state = chat.storyline;
  if (!isUnchangedSinceRun(chat, result)) {
    return {
      storyline: { ...state, needsRebuild: true, lastError: chatChangedText(language) },
      stored: false,
    };
  }
  const common = {
    verificationErrors: result.verificationErrors.slice(0, MAX_ERRORS),
    verificationStatus: decision.verificationStatus,
    recoveredFromHistory: false,
    lastError: "",
  };
  if (decision.pendingReason !== "") {
    return {
      stored: true,
      storyline: {
        ...state,
        ...common,
        pendingText: result.story,
        pendingLanguage: language,
        pendingReason: decision.pendingReason,
        pendingCoveredMessageCount: result.end,
        pendingSourceFingerprint: result.fingerprint,
        pendingSegments: structuredClone(result.segments),
        warnings: result.warnings.slice(0, MAX_PROPOSAL_WARNINGS),
      },
    };
  }
  return {
    stored: true,
    storyline: {
      ...state,
      ...common,
      history: pushStorylineHistory(state, language),
      text: result.story,
      language,
      coveredMessageCount: result.end,
      sourceFingerprint: result.fingerprint,
      updatedAt: now,
      segments: structuredClone(result.segments),
      needsRebuild: false,
      pendingText: "",
      pendingLanguage: "",
      pendingReason: "",
      pendingCoveredMessageCount: 0,
      pendingSourceFingerprint: "",
      pendingSegments: [],
      warnings: [],
    },
  };
}
