import type { AiTaskSlot, KoboldClient, KoboldStatus } from "../ai";
import {
  updateChat,
  type Cell,
  type ChatRecord,
  type ChatStoryHooks,
  type StorylineSettings,
} from "../records";
import { now } from "../shell/clock";
import type { Language } from "../shell/languages";
import { cutText } from "../shell/record-helpers";
import { fingerprintMessages } from "./fingerprint";
import type { StorylineProgressPhase } from "./progress-texts";
import type { SectionVoices } from "./story-sections";
import type { ContextLimits } from "./storyline-budgets";
import { STORYLINE_STRINGS } from "./storyline-strings";
import { pick } from "../shell/languages";
import { planStorylineUpdate, type StorylineUpdateMode, type UpdatePlan } from "./update-plan";
import { startingChain } from "./update-reuse";
import { summariseStretch, type UpdateDraft } from "./update-sections";
import { decideUpdate, storeUpdate } from "./update-store";
import { autoUpdatePausedText, incompleteRebuildText } from "./update-texts";

// One update run from its entry checks to the stored result. It holds the AI slot for its
// whole length; whatever happens, the slot, the running mark and the progress are released.

/**
 * How a run ended, for the chat turn that held a reply: a story or proposal was stored, a
 * failure was recorded on the chat, or nothing was done (refused, nothing to summarise,
 * cancelled).
 */
export type StorylineRunOutcome = "updated" | "failed" | "nothing";

interface Readable<T> {
  readonly value: T;
}

export interface RunCells {
  /** The chat whose update runs; "" when none. */
  updatingChatId: Cell<string>;
  notice: Cell<string>;
  draft: Cell<string>;
  /** The chat the open workspace shows; "" when it is closed. */
  workspaceChatId(): string;
  setProgress(phase: StorylineProgressPhase, step: number, total: number): void;
  resetProgress(): void;
}

export interface StorylineRunDeps {
  chats: Cell<readonly ChatRecord[]>;
  story: ChatStoryHooks;
  settings: Readable<StorylineSettings>;
  language: Readable<Language>;
  slot: AiTaskSlot;
  client: KoboldClient;
  koboldStatus: Readable<KoboldStatus>;
  isGenerating: Readable<boolean>;
  isImageGenerating: Readable<boolean>;
  limits(): ContextLimits;
  voices(chat: ChatRecord): SectionVoices;
  /** The user text of a failed request or run. */
  errorText(error: unknown, language: Language): string;
  cells: RunCells;
  /** False once the page that started the run has gone: its result is not stored. */
  isCurrent(): boolean;
}

const LAST_ERROR_MAX_CHARS = 1_000;

function refusedAtEntry(deps: StorylineRunDeps, chat: ChatRecord, mode: StorylineUpdateMode) {
  const story = chat.storyline;
  return (
    !deps.settings.value.enabled ||
    deps.cells.updatingChatId.value !== "" ||
    story.pendingText !== "" ||
    deps.koboldStatus.value !== "ready" ||
    deps.isGenerating.value ||
    deps.slot.isAiTaskRunning.peek() ||
    deps.isImageGenerating.value ||
    (mode === "auto" && (story.needsRebuild || story.lastError.trim() !== ""))
  );
}

function changeStoryline(
  deps: StorylineRunDeps,
  chatId: string,
  change: (chat: ChatRecord) => void,
): void {
  updateChat(deps.chats, chatId, change, deps);
}

function recordFailure(deps: StorylineRunDeps, chatId: string, error: unknown, language: Language) {
  console.error("Storyline update failed:", error);
  const text = `${deps.errorText(error, language)} ${autoUpdatePausedText(language)}`;
  changeStoryline(deps, chatId, (chat) => {
    chat.storyline = { ...chat.storyline, lastError: cutText(text, LAST_ERROR_MAX_CHARS) };
  });
}

async function summarise(
  deps: StorylineRunDeps,
  chat: ChatRecord,
  plan: UpdatePlan,
  chain: Parameters<typeof summariseStretch>[2],
  language: Language,
): Promise<UpdateDraft> {
  const settings = deps.settings.value;
  return summariseStretch(
    {
      ai: { slot: deps.slot, client: deps.client },
      chat,
      limits: deps.limits(),
      voices: deps.voices(chat),
      language,
      detailLevel: settings.detailLevel,
      verificationEnabled: settings.verificationEnabled,
      isCancellation: (error) => deps.slot.isAiTaskCancellation(error),
      logUnavailable: (error) => {
        console.warn("Storyline verification unavailable:", error);
      },
      setProgress: (phase, done, total) => {
        deps.cells.setProgress(phase, done, total);
      },
    },
    plan,
    chain,
  );
}

/** Stores the finished draft; false when the chat changed meanwhile (recorded on the chat). */
function store(
  deps: StorylineRunDeps,
  chat: ChatRecord,
  mode: StorylineUpdateMode,
  plan: UpdatePlan,
  draft: UpdateDraft,
  fingerprint: string,
  language: Language,
): boolean {
  const result = {
    mode,
    full: plan.full,
    end: plan.end,
    ...draft,
    fingerprint,
    messageCount: chat.messages.length,
  };
  const decision = decideUpdate(result, deps.settings.value.verificationEnabled);
  const saved = { stored: false };
  changeStoryline(deps, chat.id, (current) => {
    const outcome = storeUpdate(current, result, decision, language, new Date(now()).toISOString());
    current.storyline = outcome.storyline;
    saved.stored = outcome.stored;
  });
  const { stored } = saved;
  if (stored && deps.cells.workspaceChatId() === chat.id) {
    deps.cells.draft.value = decision.pendingReason === "" ? draft.story : chat.storyline.text;
  }
  return stored;
}

/** Runs the summarising part inside the claimed AI slot. */
async function runClaimed(
  deps: StorylineRunDeps,
  chat: ChatRecord,
  mode: StorylineUpdateMode,
  plan: UpdatePlan,
  chain: Parameters<typeof summariseStretch>[2],
  language: Language,
): Promise<StorylineRunOutcome> {
  // The result is checked against the messages as they were when the run began.
  const fingerprint = fingerprintMessages(chat.messages, plan.end);
  try {
    const draft = await summarise(deps, chat, plan, chain, language);
    // A cancel after the last answer arrived, or a page that went away, leaves no trace.
    if (deps.slot.aiTaskCancelledByUser.peek() || !deps.isCurrent()) return "nothing";
    return store(deps, chat, mode, plan, draft, fingerprint, language) ? "updated" : "failed";
  } catch (error) {
    if (deps.slot.isAiTaskCancellation(error) || !deps.isCurrent()) return "nothing";
    recordFailure(deps, chat.id, error, language);
    return "failed";
  }
}

export async function runStorylineUpdate(
  deps: StorylineRunDeps,
  chatId: string,
  mode: StorylineUpdateMode = "auto",
  extra = 0,
): Promise<StorylineRunOutcome> {
  const chat = deps.chats.value.find((candidate) => candidate.id === chatId);
  if (!chat || refusedAtEntry(deps, chat, mode)) return "nothing";
  const language = deps.language.value;
  const plan = planStorylineUpdate(chat, deps.settings.value, mode, extra);
  if (plan === "not-enough") return "nothing";
  if (plan === "nothing-new") {
    if (mode !== "auto") deps.cells.notice.value = pick(STORYLINE_STRINGS, language).noNewMessages;
    return "nothing";
  }
  const chain = startingChain(chat, plan, language);
  if (chain === null) {
    const text = incompleteRebuildText(
      chat.storyline.coveredMessageCount,
      chat.messages.length,
      language,
    );
    changeStoryline(deps, chatId, (current) => {
      current.storyline = { ...current.storyline, needsRebuild: true, lastError: text };
    });
    return "failed";
  }
  if (!deps.slot.beginAiTask("storyline")) return "nothing";
  deps.cells.updatingChatId.value = chatId;
  deps.cells.notice.value = "";
  try {
    return await runClaimed(deps, chat, mode, plan, chain, language);
  } finally {
    deps.cells.updatingChatId.value = "";
    deps.cells.resetProgress();
    deps.slot.endAiTask();
  }
}
